#include "host/commands/Command.h"
#include "host/commands/CommandData.h"
#include "host/items/Arranger.h"
#include "host/items/IHierarchy.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/support/Broadcast.h"

namespace {

/// The value is the change of a child index in one step.
enum class Direction : int32_t { kBackward = -1, kForward = 1 };

/// Restacks items among their siblings. Once done, its item list is the items that could move.
class StackingCmd : public Command {
public:
    StackingCmd(IVoUnknown* boss, Direction direction) : Command(boss), direction_(direction) {}

    const UIDList& GetItemList() const final { return GetCommandState() == CommandState::kNew ? Items() : moved_; }

protected:
    /// Finds the items that can move and, if there are any, tells observers while all still stand in their old places.
    /// Answers all items from back to front, or none when nothing is to move.
    UIDList Begin(bool movesAll = false) {
        const UIDList items = Items().Where([](const UIDRef& item) { return Has<IHierarchy>(item); });
        parent_ = GetParentRef(items.First());
        const Arranger arranger(items);
        moved_ = arranger.GetSortedItems().Where([&](const UIDRef& item) {
            return movesAll || !(IsForward() ? arranger.IsInFront(item.uid) : arranger.IsAtBack(item.uid));
        });
        DoNotify();
        return moved_.IsEmpty() ? moved_ : arranger.GetSortedItems();
    }

    /// Moves each item to `newIndex(parent, its index)`, first to last or the other way round.
    template <class NewIndex>
    static void MoveEach(UIDList items, bool lastFirst, NewIndex newIndex) {
        if (lastFirst) std::ranges::reverse(items.UIDs());
        for (const auto& item : ::ItemsWith<IHierarchy>(items)) {
            if (const auto parent = item->QueryParent())
                parent->MoveChild(item, newIndex(*parent, parent->GetChildIndex(item)));
        }
    }

    const UIDList& Moved() const { return moved_; }
    bool IsForward() const { return direction_ == Direction::kForward; }
    int32_t Step() const { return static_cast<int32_t>(direction_); }

private:
    void DoNotify() final {
        if (!moved_.IsEmpty()) BroadcastFrom(parent_, *this, GetClass(this), IID_IHIERARCHY_CHANGE);
    }

    UIDList moved_;
    UIDRef parent_;
    Direction direction_;
};

/// One place on. The leading item goes first, so that neighbours keep their order.
template <Direction kDirection>
class StepCmd final : public StackingCmd {
public:
    explicit StepCmd(IVoUnknown* boss) : StackingCmd(boss, kDirection) {}

private:
    void Do() override {
        Begin();
        MoveEach(Moved(), IsForward(), [&](const IHierarchy&, int32_t index) { return std::max(index + Step(), 0); });
    }

    VoString CreateName() const override { return IsForward() ? "Bring Forward" : "Send Backward"; }
};

/// All the way, or just past the sibling in the command's `IUIDData`. Beside a sibling, items end in reverse order.
template <Direction kDirection>
class LeapCmd final : public StackingCmd {
public:
    explicit LeapCmd(IVoUnknown* boss) : StackingCmd(boss, kDirection) {}

private:
    void Do() override {
        const auto* named = Sibling<IUIDData>();
        const auto reference = named ? Query<IHierarchy>(named->Get()) : nullptr;
        const auto items = ItemsWith<IHierarchy>();
        if (reference && !items.empty() && !IsSameObject(items.front()->QueryParent(), reference->QueryParent())) {
            return Fail(kDifferentParentError);
        }
        MoveEach(Begin(reference != nullptr), !IsForward(), [&](const IHierarchy& parent, int32_t index) {
            if (reference) return IndexBeside(parent.GetChildIndex(reference), index);
            return IsForward() ? IHierarchy::kAtTheEnd : 0;
        });
    }

    /// An item that passes the reference makes it close up. One that is not its sibling stays.
    int32_t IndexBeside(int32_t referenceIndex, int32_t index) const {
        if (referenceIndex < 0) return index;
        const bool isPastReference = (index - referenceIndex) * Step() > 0;
        return isPastReference ? referenceIndex + Step() : referenceIndex;
    }

    VoString CreateName() const override { return IsForward() ? "Bring To Front" : "Send To Back"; }
};

using BringToFrontCmd = LeapCmd<Direction::kForward>;
using BringForwardCmd = StepCmd<Direction::kForward>;
using SendBackwardCmd = StepCmd<Direction::kBackward>;
using SendToBackCmd = LeapCmd<Direction::kBackward>;

}  // namespace

DEFINE_IMPLEMENTATION(BringToFrontCmd, kBringToFrontCmdImpl);
DEFINE_IMPLEMENTATION(BringForwardCmd, kBringForwardCmdImpl);
DEFINE_IMPLEMENTATION(SendBackwardCmd, kSendBackwardCmdImpl);
DEFINE_IMPLEMENTATION(SendToBackCmd, kSendToBackCmdImpl);
