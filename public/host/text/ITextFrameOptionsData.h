#pragma once

#include "host/database/UIDList.h"
#include "host/objectmodel/IVoUnknown.h"
#include "host/text/TextFrameOptions.h"
#include "host/text/TextIDs.h"

/// The options of one or more text frames, as a value with a state per field: what a dialog shows, a suite gathers
/// and an object style keeps. Values are added in from frames one by one (`AddIn`), or set (`Update`).
class ITextFrameOptionsData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTFRAMEOPTIONSDATA;

    /// What is known of a field.
    enum OptionState : int32_t {
        kNoValue = 0,   ///< Nothing was added in.
        kMixed = 1,     ///< The values added in differ; the field keeps the first.
        kOneValue = 2,  ///< One value, not marked as changed.
        changed = 3,    ///< Set by an Update: a value to apply.
    };

    /// What the frames are whose insets were added in.
    enum SelectionTypes : int32_t {
        kRectangular = 0,     ///< Four insets, one per side.
        kNonRectangular = 1,  ///< One inset, the same on every side.
        mixedOrUnsupported = 2,
    };

    /// Adds in the general options of the text frames among `items` (frames or their text content), with their
    /// auto-size and first-baseline options. False when none of them has text-frame options.
    virtual bool ProcessTextFrameOptions(const UIDList& items) = 0;

    /// Back to the host's defaults, every state `kNoValue`.
    virtual void Reset() = 0;

    /// Takes every value of `source`.
    virtual void CopyFrom(const ITextFrameOptionsData* source) = 0;

#define TEXT_FRAME_OPTION_GETTERS(Name, Type) \
    virtual Type Get##Name() const = 0;       \
    virtual OptionState Get##Name##State() const = 0;
    TEXT_FRAME_OPTION_FIELDS(TEXT_FRAME_OPTION_GETTERS)
#undef TEXT_FRAME_OPTION_GETTERS

    /// The insets, left, top, right and bottom in the rectangle's fields.
    virtual VoRect GetInsets() const = 0;
    /// The state of the insets as one value. Sets `isRectangular` to 1 when the frames are rectangular, whatever the
    /// state, and leaves it alone otherwise.
    virtual OptionState GetInsetsState(int32_t& isRectangular) const = 0;
    virtual OptionState GetInsetLeftState() const = 0;
    virtual OptionState GetInsetTopState() const = 0;
    virtual OptionState GetInsetRightState() const = 0;
    virtual OptionState GetInsetBottomState() const = 0;

    /// Whether a dialog shows the frames with these options while they are edited.
    virtual bool GetPreviewMode() const = 0;
    virtual void SetPreviewMode(bool preview) = 0;
    /// Whether the options can be shown on their frames before they are applied.
    virtual bool CanPreview() const = 0;

#define TEXT_FRAME_OPTION_SETTERS(Name, Type) \
    virtual void AddIn##Name(Type value) = 0; \
    virtual void Update##Name(Type value) = 0;
    TEXT_FRAME_OPTION_FIELDS(TEXT_FRAME_OPTION_SETTERS)
#undef TEXT_FRAME_OPTION_SETTERS

    /// Merges the rectangle, and each side on its own.
    virtual void AddInInsets(const VoRect& insets) = 0;
    virtual void UpdateInsets(const VoRect& insets) = 0;

    virtual void SetSelectionType(SelectionTypes type) = 0;
    virtual SelectionTypes GetSelectionType() const = 0;

    /// One side; its own state and the insets' state become `changed`.
    virtual void UpdateInsetLeft(VoReal inset) = 0;
    virtual void UpdateInsetTop(VoReal inset) = 0;
    virtual void UpdateInsetRight(VoReal inset) = 0;
    virtual void UpdateInsetBottom(VoReal inset) = 0;

    /// The sides whose values differ among the frames (`InsetSide` bits).
    virtual int32_t GetIndividualInsetsInvalidity() const = 0;

    /// Whether the user typed a column width, which then wins over the number of columns.
    virtual bool UserChangedWidth() const = 0;
    virtual void SetUserChangedWidth(bool changedWidth) = 0;

    /// Whether one column width stands for all frames: fixed-width columns, and not mixed.
    virtual bool GetColumnWidthIsDisplayable() const = 0;

    /// As `ProcessTextFrameOptions`, for the baseline grid, the footnote options and the column rules. With
    /// `onlyCustomGrids`, frames without a grid of their own add nothing.
    virtual bool ProcessBaselineFrameGridOptions(const UIDList& items, bool onlyCustomGrids) = 0;
    virtual bool ProcessTextFrameFootnoteOptions(const UIDList& items) = 0;
    virtual bool ProcessTextFrameVerticalRuleOptions(const UIDList& items) = 0;
};
