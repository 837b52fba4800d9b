/*
 * Reads and changes the text settings of the stories that the selected items hold, inside a frame
 * or along a path. Getters turn the selection into stories, or into the frame lists of those
 * stories, and most of them merge the answers into one state: on, off, mixed or none. Setters hand
 * the distinct stories to one command, so a story that runs through several selected frames is
 * changed once. Changes to the observed story options are passed on to listeners as a change of
 * this suite.
 */
#include <ranges>

#include "host/commands/CmdUtils.h"
#include "host/items/IGraphicFrameData.h"
#include "host/objectmodel/Utils.h"
#include "host/text/IFrameList.h"
#include "host/text/IMultiColumnTextFrame.h"
#include "host/text/IStoryOptions.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "host/text/ITextFrameColumn.h"
#include "host/text/ITextOnPathData.h"
#include "host/text/ITextUtils.h"
#include "host/text/StoryCmdData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/selection/LayoutSuite.h"
#include "pageitems/basic/selection/OrderedUIDSet.h"
#include "pageitems/basic/selection/SelectionExt.h"
#include "pageitems/selection/IStoryPropertiesSuite.h"
#include "pageitems/state/IItemLockData.h"

namespace {

using enum StoryFlagState;

// Callers use the result as a condition, so an item without frame data reads the same as a frame
// without text.
UID TextInFrame(const UIDRef& item) {
    const auto frame = Query<IGraphicFrameData>(item);
    return frame ? frame->GetTextContentUID() : kInvalidUID;
}

UID TextOnPath(const UIDRef& item) {
    const auto path = Query<ITextOnPathData>(item);
    return path ? path->GetTextOnPathUID() : kInvalidUID;
}

/// The story inside a frame comes before one along its outline. Nil for an item without text.
InterfacePtr<ITextModel> QueryStory(const UIDRef& item) {
    if (const UID content = TextInFrame(item)) {
        // The content UID names the object inside the frame and not the story, which is reached
        // through its text model.
        const auto text = Query<ITextFrameAutoSizeData>(item.database, content);
        // If this check fails the result is null; text along the outline is not tried once the
        // frame has content.
        if (Verify(text, "StoryPropertiesSuiteLayoutCSB::GetStoryDirection - no MFC")) return text->QueryTextModel();
    } else if (const UID onPath = TextOnPath(item)) {
        const auto text = Query<ITextFrameColumn>(item.database, onPath);
        if (Verify(text, "StoryPropertiesSuiteLayoutCSB::GetStoryDirection - no TFC")) return text->QueryTextModel();
    }
    return nullptr;
}

// Starts at kNone, which is also the result when there is nothing to read. The first value
// replaces it, and the first one that differs ends the loop: on, on, off gives kMixed at the third
// object.
template <class I, class Read>
StoryFlagState Merge(const UIDList& objects, Read read) {
    StoryFlagState merged = kNone;
    for (const auto& object : ItemsWith<I>(objects)) {
        // std::invoke lets a caller pass either a lambda or a pointer to a member function.
        const StoryFlagState state = std::invoke(read, *object) ? kOn : kOff;
        if (merged != kNone && merged != state) return kMixed;
        merged = state;
    }
    return merged;
}

// kMixed and kNone describe a selection and have no bool value to write, so setters use this to
// turn them down.
bool IsOnOrOff(StoryFlagState state) { return state == kOn || state == kOff; }

/// Fails without a story, and when the host lacks the command or its data.
template <class Data>
ErrorCode Set(ClassID command, const UIDList& stories, typename Data::Value value) {
    if (stories.IsEmpty()) return kFailure;
    NewCommand setting(command, stories);
    // The command runs only if its data took the value.
    return setting.Set<Data>(value) ? setting.Process() : kFailure;
}

class StoryPropertiesSuiteLayoutCSB final : public LayoutSuite<IStoryPropertiesSuite>, public SuiteHooks {
public:
    using LayoutSuite::LayoutSuite;

    // This and the five questions after it share one rule: whether the selection holds text, not
    // what the stories currently have set.
    bool CanChangeStoryOptionFlag() const override { return HasStoryFrames(); }
    bool CanChangeStoryOptionValue() const override { return HasStoryFrames(); }
    bool CanChangeTextFrameSetting() const override { return HasStoryFrames(); }
    bool CanChangeStoryDirection() const override { return HasStoryFrames(); }
    bool CanChangeStoryOptionFlag2() const override { return HasStoryFrames(); }
    bool CanChangeStoryLockFlags() const override { return HasStoryFrames(); }

    StoryFlagState GetStoryOptionFlag() const override {
        return Merge<IStoryOptions>(GetStories(), [](const IStoryOptions& options) {
            // On means this one alignment; a story with another margin alignment reads as off.
            return options.GetMarginAlignment() == kOpticalMarginBoss;
        });
    }

    // Gives one value for each item with a story, not one for each story, and runs from the last
    // item to the first. With two frames of a story at 12 followed by a frame of a story at 10,
    // the result is 10, 12, 12.
    std::vector<VoReal> GetStoryOptionValue() const override {
        std::vector<VoReal> values;
        for (const auto& options : ItemsWith<IStoryOptions>(StoryOfEachItem())) {
            values.push_back(options->GetMarginSize());
        }
        return values;
    }

    // Read from the frame lists, because IMultiColumnTextFrame is asked of them and not of the
    // stories.
    StoryFlagState GetTextFrameSetting() const override {
        return Merge<IMultiColumnTextFrame>(FrameLists(), &IMultiColumnTextFrame::IsVertical);
    }

    StoryDirectionState GetStoryDirection() const override {
        // Merged as a yes or no question about right to left, then translated: on is right to
        // left, off is left to right, and mixed and none keep their meaning.
        const StoryFlagState state = Merge<IMultiColumnTextFrame>(FrameLists(), &IMultiColumnTextFrame::IsRightToLeft);
        if (state == kOn) return StoryDirectionState::kRightToLeft;
        if (state == kOff) return StoryDirectionState::kLeftToRight;
        return state == kMixed ? StoryDirectionState::kMixed : StoryDirectionState::kNone;
    }

    StoryFlagState GetStoryOptionFlag2() const override {
        return Merge<IStoryOptions>(GetStories(), &IStoryOptions::KeepsFrameSizes);
    }

    StoryFlagState GetStorySecondLockFlag() const override { return MergeLocks(&IItemLockData::GetSecondLockFlag); }
    StoryFlagState GetStoryFirstLockFlag() const override { return MergeLocks(&IItemLockData::GetFirstLockFlag); }

    ErrorCode SetStoryOptionFlag(StoryFlagState state) override { return SetFlag(kSetStoryOptionFlagCmdBoss, state); }
    ErrorCode SetStoryLockFlag(StoryFlagState state) override { return SetFlag(kSetItemLockDataCmdBoss, state); }

    ErrorCode SetStoryOptionFlag2(StoryFlagState state) override {
        return Set<IBoolData>(kSetStoryOptionFlag2CmdBoss, GetStories(), state == kOn);
    }

    ErrorCode SetStoryOptionValue(VoReal value) override {
        return Set<IRealData>(kSetStoryOptionValueCmdBoss, GetStories(), value);
    }

    ErrorCode SetTextFrameSetting(StoryFlagState state) override {
        const UIDList stories = GetStories();
        if (!IsOnOrOff(state) || stories.IsEmpty()) return kFailure;
        // The text utilities pick which of the stories have to turn, and the command gets only
        // those.
        const UIDList changing = Utils<ITextUtils>()->CollectStoriesToTurn(stories, state == kOn);
        return Set<IBoolData>(kSetTextFrameSettingCmdBoss, changing, state == kOn);
    }

    ErrorCode SetStoryDirection(StoryDirectionState direction) override {
        const bool rightToLeft = direction == StoryDirectionState::kRightToLeft;
        // Only the two real directions can be set; kMixed and kNone are refused.
        if (!rightToLeft && direction != StoryDirectionState::kLeftToRight) return kFailure;

        // Leaves out stories that already run the wanted way and those without story options.
        const UIDList changing = GetStories().Where([&](const UIDRef& story) {
            const auto options = Query<IStoryOptions>(story);
            return options && options->IsRightToLeft() != rightToLeft;
        });
        // A selection that already has the wanted direction is a success, and no command is run.
        if (changing.IsEmpty()) return kSuccess;

        CmdUtils::SequenceContext sequence;
        // The flag and the frame flow come from the same bool so that they cannot disagree: right
        // to left sends true together with FrameFlow::kRightToLeft.
        return sequence.End(
            NewCommand(kSetStoryDirectionCmdBoss, changing)
                .Set<IBoolData>(rightToLeft)
                .Set<IStoryDirectionData>(rightToLeft ? FrameFlow::kRightToLeft : FrameFlow::kLeftToRight)
                .Process());
    }

    // Must agree with the protocol tested in SelectionAttributeChanged; one added here alone would
    // be ignored there.
    std::vector<VoIID> CreateObservedProtocolList() const { return {IID_ISTORYOPTIONS}; }

    void SelectionAttributeChanged(SuiteBroadcast* broadcast, ClassID message, const Notification& change) {
        if (!Verify(broadcast, "StoryPropertiesSuiteLayoutCSB::SelectionAttributeChanged. broadcastData is nil"))
            return;
        if (message == kSelectionItemsChange && change.protocol == IID_ISTORYOPTIONS) broadcast->insert(kIID);
    }

private:
    // An empty selection also answers yes. Otherwise one item with text in its frame or along its
    // path is enough.
    bool HasStoryFrames() const {
        const UIDList items = SelectedItems();
        const auto hasText = [](const UIDRef& item) { return TextInFrame(item) || TextOnPath(item); };
        return items.IsEmpty() || std::ranges::any_of(items, hasText);
    }

    /// From the last item to the first. A story comes once for each of its frames.
    UIDList StoryOfEachItem() const {
        const UIDList items = SelectedItems();
        UIDList stories(items.GetDataBase());
        for (const UIDRef item : items | std::views::reverse) {
            // Items without a story are skipped, so the list can be shorter than the selection.
            if (const auto story = QueryStory(item)) stories.Append(GetUID(story));
        }
        return stories;
    }

    /// Each once.
    UIDList GetStories() const {
        const UIDList stories = StoryOfEachItem();
        OrderedUIDSet distinct;
        // Without this step a story with three selected frames would reach a command three times.
        for (const UID story : stories.UIDs()) distinct.Add(story);
        return UIDList(stories.GetDataBase(), distinct.InOrder());
    }

    UIDList FrameLists() const {
        UIDList lists;
        for (const auto& story : ItemsWith<ITextModel>(GetStories())) lists.Append(GetUIDRef(story->QueryFrameList()));
        return lists;
    }

    // Takes the getter as a member pointer so that both lock flags are read and merged the same
    // way, with LockQuery::kResolved.
    StoryFlagState MergeLocks(bool (IItemLockData::*flag)(LockQuery) const) const {
        return Merge<IItemLockData>(GetStories(),
                                    [&](const IItemLockData& lock) { return (lock.*flag)(LockQuery::kResolved); });
    }

    ErrorCode SetFlag(ClassID command, StoryFlagState state) const {
        return IsOnOrOff(state) ? Set<IBoolData>(command, GetStories(), state == kOn) : kFailure;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(StoryPropertiesSuiteLayoutCSB, kStoryPropertiesSuiteLayoutCSBImpl);
// The suite is registered a second time wrapped in SelectionExt, under an ID of its own.
DEFINE_IMPLEMENTATION(SelectionExt<StoryPropertiesSuiteLayoutCSB>, kStoryPropertiesSuiteLayoutCSBExtImpl);
