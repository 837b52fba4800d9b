#pragma once

#include <vector>

#include "host/objectmodel/IVoUnknown.h"
#include "host/values/ErrorCode.h"
#include "host/values/VoReal.h"
#include "pageitems/selection/PageItemSelectionIDs.h"

/// What the selected stories say of one setting. `kNone` when there is no story.
enum class StoryFlagState : int32_t { kNone = 0, kOff = 1, kOn = 2, kMixed = 3 };
enum class StoryDirectionState : int32_t { kLeftToRight = 0, kRightToLeft = 1, kNone = 2, kMixed = 3 };

/// On a layout selection: the settings of the stories in its text frames and on its paths.
///
/// Every "can" is true when some item has text, and also when nothing is selected. A setter is one undo step. Unless
/// it says otherwise, it fails for `kNone`, for `kMixed` and without a story.
class IStoryPropertiesSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTORYPROPERTIESSUITE;

    /// Whether margins are aligned optically.
    virtual bool CanChangeStoryOptionFlag() const = 0;
    virtual StoryFlagState GetStoryOptionFlag() const = 0;
    virtual ErrorCode SetStoryOptionFlag(StoryFlagState state) = 0;

    /// The type size that they are aligned for: one value for each item with text, from the last item to the first.
    virtual bool CanChangeStoryOptionValue() const = 0;
    virtual std::vector<VoReal> GetStoryOptionValue() const = 0;
    virtual ErrorCode SetStoryOptionValue(VoReal value) = 0;

    /// Whether lines run downwards. Setting also fails when no story would change.
    virtual bool CanChangeTextFrameSetting() const = 0;
    virtual StoryFlagState GetTextFrameSetting() const = 0;
    virtual ErrorCode SetTextFrameSetting(StoryFlagState state) = 0;

    /// Setting succeeds without a story.
    virtual bool CanChangeStoryDirection() const = 0;
    virtual StoryDirectionState GetStoryDirection() const = 0;
    virtual ErrorCode SetStoryDirection(StoryDirectionState direction) = 0;

    /// Whether frames keep their sizes. Any state but `kOn` turns that off.
    virtual bool CanChangeStoryOptionFlag2() const = 0;
    virtual StoryFlagState GetStoryOptionFlag2() const = 0;
    virtual ErrorCode SetStoryOptionFlag2(StoryFlagState state) = 0;

    /// The two flags of `IItemLockData`, resolved. They are only ever set together.
    virtual bool CanChangeStoryLockFlags() const = 0;
    bool CanChangeStoryLockFlagsToo() const { return CanChangeStoryLockFlags(); }
    virtual StoryFlagState GetStorySecondLockFlag() const = 0;
    virtual StoryFlagState GetStoryFirstLockFlag() const = 0;
    virtual ErrorCode SetStoryLockFlag(StoryFlagState state) = 0;
    ErrorCode SetStoryLockFlagToo(StoryFlagState state) { return SetStoryLockFlag(state); }
};
