/*
 * Keeps recorded actions in order, oldest first, and replays the last one or the last connected
 * run of them. An action stores its atoms together with functions that fill in their requests, and
 * these run only when the atoms are first asked for. Replays receive a copy of the chosen stretch
 * of the list, so changes to the list meanwhile do not disturb them.
 */
#include <algorithm>
#include <deque>
#include <limits>

#include "automation/Replay.h"
#include "host/automation/TransformAgainContext.h"
#include "objectmodel/HostImplementation.h"

namespace {

class RecordedAction final : public CVoUnknown<IRecordedAction> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(UserActionCategory category, ActionItems items, std::vector<AutomationEventAtom> atoms,
             std::vector<RequestFill> fills) override {
        category_ = category;
        items_ = items;
        atoms_ = std::move(atoms);
        fills_ = std::move(fills);
    }
    UserActionCategory GetCategory() const override { return category_; }
    ActionItems GetItems() const override { return items_; }

    // Makes the outstanding requests on the first call, which is why both vectors are mutable in a
    // const method. The span points into `atoms_` and holds only until `Set` or `Discard`.
    std::span<const AutomationEventAtom> GetEventAtoms() const override {
        for (std::size_t atom = 0; atom < fills_.size(); ++atom) {
            // An atom without a fill keeps the request that it came with.
            if (!fills_[atom]) continue;
            auto request = CreateObject<IScriptRequestData>(kScriptRequestDataBoss);
            fills_[atom](*request);
            atoms_[atom].request = std::move(request);
        }
        // Later calls then skip the loop and answer the same requests.
        fills_.clear();
        return atoms_;
    }

    // Category and items stay, so a discarded action still links its neighbours in a sequence.
    void Discard() override {
        atoms_.clear();
        fills_.clear();
    }

private:
    UserActionCategory category_;
    ActionItems items_;
    mutable std::vector<AutomationEventAtom> atoms_;
    mutable std::vector<RequestFill> fills_;  ///< Of the atoms whose requests are not made yet.
};

class RecordedTransformActions final : public CVoUnknown<IRecordedTransformActions> {
public:
    using CVoUnknown::CVoUnknown;

    int16_t GetActionCount() const override { return static_cast<int16_t>(actions_.size()); }

    InterfacePtr<IRecordedAction> QueryAction(int32_t index) const override {
        return index >= 0 && index < GetActionCount() ? actions_[index] : nullptr;
    }

    void PushAction(InterfacePtr<IRecordedAction> action) override {
        // The count is answered as an `int16_t`, so at 32767 actions the oldest makes room for the
        // new one.
        if (GetActionCount() == std::numeric_limits<int16_t>::max()) actions_.pop_front();
        actions_.push_back(std::move(action));
    }

    InterfacePtr<IRecordedAction> PopLastAction() override {
        if (actions_.empty()) return nullptr;
        auto action = std::move(actions_.back());
        actions_.pop_back();
        return action;
    }

    // Starts at 1 and changes only in `StartAnew`; pushing and popping leave it alone.
    int32_t GetGenerationID() const override { return generation_; }

    void StartAnew() override {
        actions_.clear();
        ++generation_;
    }

    ErrorOr<std::vector<VoString>> TransformAgain(const TransformAgainContext& context) const override {
        // With no actions the range is empty, and stepping back from the end is avoided.
        return ReplayActions(std::vector(actions_.end() - (actions_.empty() ? 0 : 1), actions_.end()), context.target);
    }

    ErrorOr<std::vector<VoString>> TransformSequenceAgain(const TransformAgainContext& context) const override {
        // Found anew each time, so that undoing a run uncovers the one before it.
        const auto first =
            std::adjacent_find(actions_.rbegin(), actions_.rend(), [](const auto& later, const auto& earlier) {
                // Walking backwards, a break lies where an action did not start from the items
                // that the one before it ended with. If the actions went from 1 to 1, 5 to 6 and 6
                // to 6, the last two connect, but 5 differs from 1, so the run is the last two.
                return later->GetItems().before != earlier->GetItems().after;
            });
        // `first` is the earliest action of the run, and `base()` points one element past a
        // reverse iterator's own; the extra step makes up for that. Without a break the whole list
        // is the run.
        const auto begin = first == actions_.rend() ? actions_.begin() : std::next(first).base();
        return ReplayActions(std::vector(begin, actions_.end()), context.target);
    }

private:
    std::deque<InterfacePtr<IRecordedAction>> actions_;
    int32_t generation_ = 1;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(RecordedAction);
DEFINE_HOST_IMPLEMENTATION(RecordedTransformActions);
