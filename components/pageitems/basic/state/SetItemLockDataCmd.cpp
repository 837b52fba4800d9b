#include <unordered_set>

#include "host/commands/Command.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/text/IStoryEditUtils.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "host/text/ITextUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/state/Redraw.h"
#include "pageitems/basic/support/Broadcast.h"
#include "pageitems/state/Locks.h"

namespace {

/// Finds what is anchored in stories, at any depth. An anchored text frame counts as its story.
class InlineCollector {
public:
    explicit InlineCollector(const UIDList& listed)
        : found_(listed.GetDataBase()), seen_(listed.UIDs().begin(), listed.UIDs().end()) {}

    void CollectFrom(const ITextModel& story) {
        for (const OwnedItem& owned : Utils<ITextUtils>()->GetOwnedItemsInRange(story, 0, story.GetTotalLength())) {
            if (owned.classID != kInlineBoss) continue;
            const UIDList children = GetChildren({found_.GetDataBase(), owned.uid});
            if (Verify(children.Length() == 1, "nChildren == 1")) CollectItem(children.First());
        }
    }

    /// Each once, and none of the listed.
    const UIDList& Found() const { return found_; }

private:
    void CollectItem(const UIDRef& item) {
        const auto frame = Query<IGraphicFrameData>(item);
        const UID content = frame ? frame->GetTextContentUID() : kInvalidUID;
        if (!content) {
            if (seen_.insert(item.uid).second) found_.Append(item);
            return;
        }
        const auto text = Query<ITextFrameAutoSizeData>(item.database, content);
        const auto story = text ? text->QueryTextModel() : nullptr;
        if (!story || !seen_.insert(GetUID(story)).second) return;
        CollectFrom(*story);
        found_.Append(GetUID(story));
    }

    UIDList found_;
    std::unordered_set<UID> seen_;
};

/// The item, or a story's frame list, if that has yet to be prepared for editing.
UID FindUnprepared(const IStoryEditUtils& editing, const UIDRef& object) {
    const auto story = Query<ITextModel>(object);
    if (!story) return editing.IsItemPrepared(object) ? kInvalidUID : object.uid;
    const auto frames = Query<IFrameList>(object.database, story->GetFrameListUID());
    return frames && !editing.IsStoryPrepared(*frames) ? GetUID(frames) : kInvalidUID;
}

void Prepare(IStoryEditUtils& editing, const UIDRef& object) {
    const UIDRef document = GetRootRef(object.database);
    if (const auto frames = Query<IFrameList>(object)) {
        editing.PrepareStory(*frames, document);
    } else {
        editing.PrepareItems(object, document);
    }
}

/// Locks or unlocks items and stories against editing.
class SetItemLockDataCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const UIDList inlines = Flag(IID_IINCLUDEINLINESDATA, false) ? InlineItems() : UIDList();
        const Utils<IStoryEditUtils> editing;
        UIDList unprepared(Items().GetDataBase());
        for (const auto& lock : ItemsWith<IItemLockData>()) {
            const bool wasLocked = IsEditLocked(lock);
            SetFlags(*lock);
            if (editing && GetCommandState() == CommandState::kNew) {
                if (const UID uid = FindUnprepared(*editing, GetUIDRef(lock))) unprepared.Append(uid);
            }
            const bool looksDifferent = wasLocked != Data<IBoolData>().Get() || Flag(IID_IFORCEREDRAWDATA, false);
            if (looksDifferent && Flag(IID_IREDRAWDATA, true)) RedrawInAllViews(GetUIDRef(lock));
        }
        for (const auto& lock : ::ItemsWith<IItemLockData>(inlines)) SetFlags(*lock);
        for (const UIDRef object : unprepared) Prepare(*editing, object);
    }

    void DoNotify() override {
        if (!Flag(IID_IDONOTIFYDATA, true)) return;
        for (const auto& subject : ItemsWith<ISubject>()) {
            if (!Has<IItemLockData>(subject)) continue;
            const ClassID change = IsEditLocked(subject) ? kStoryLockedChange : kStoryUnlockedChange;
            subject->ModelChange({IsDone() ? change : kInvalidClass, IID_ITEXTMODEL, this});
        }
        Broadcast(*this, IID_IITEMLOCK_CHANGE);
    }

    VoString CreateName() const override { return "Set Lock State"; }

    bool Flag(VoIID iid, bool whenMissing) const {
        const auto* flag = Sibling<IBoolData>(iid);
        return flag ? flag->Get() : whenMissing;
    }

    UIDList InlineItems() const {
        InlineCollector collector(Items());
        for (const auto& story : ItemsWith<ITextModel>()) collector.CollectFrom(*story);
        return collector.Found();
    }

    void SetFlags(IItemLockData& lock) const {
        const bool locked = Data<IBoolData>().Get();
        lock.SetFirstLockFlag(locked);
        lock.SetSecondLockFlag(locked);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(SetItemLockDataCmd, kSetItemLockDataCmdImpl);
