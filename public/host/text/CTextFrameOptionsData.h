#pragma once

#include <array>
#include <span>

#include "host/objectmodel/CVoUnknown.h"
#include "host/text/ITextFrameOptionsData.h"

/// The host's text-frame options: the values and their states, and how frames add theirs in. A fresh object holds the
/// defaults of `TextFrameOptionValues`, every state `kNoValue`, rectangular frames. An AddIn into a field without a
/// value takes it (`kOneValue`); another value makes the field `kMixed` and keeps the first; an equal value changes
/// nothing. An Update takes the value and makes it `changed`. Nothing but `Reset` clears a state.
class CTextFrameOptionsData : public CVoUnknown<ITextFrameOptionsData> {
public:
    explicit CTextFrameOptionsData(IVoUnknown* boss);

    bool ProcessTextFrameOptions(const UIDList& items) override;
    void Reset() override;
    void CopyFrom(const ITextFrameOptionsData* source) override;

#define TEXT_FRAME_OPTION_BASE_GETTERS(Name, Type) \
    Type Get##Name() const override;               \
    OptionState Get##Name##State() const override;
    TEXT_FRAME_OPTION_FIELDS(TEXT_FRAME_OPTION_BASE_GETTERS)
#undef TEXT_FRAME_OPTION_BASE_GETTERS

    VoRect GetInsets() const override;
    OptionState GetInsetsState(int32_t& isRectangular) const override;
    OptionState GetInsetLeftState() const override;
    OptionState GetInsetTopState() const override;
    OptionState GetInsetRightState() const override;
    OptionState GetInsetBottomState() const override;

    bool GetPreviewMode() const override;
    void SetPreviewMode(bool preview) override;
    bool CanPreview() const override;

#define TEXT_FRAME_OPTION_BASE_SETTERS(Name, Type) \
    void AddIn##Name(Type value) override;         \
    void Update##Name(Type value) override;
    TEXT_FRAME_OPTION_FIELDS(TEXT_FRAME_OPTION_BASE_SETTERS)
#undef TEXT_FRAME_OPTION_BASE_SETTERS

    void AddInInsets(const VoRect& insets) override;
    void UpdateInsets(const VoRect& insets) override;

    void SetSelectionType(SelectionTypes type) override;
    SelectionTypes GetSelectionType() const override;

    void UpdateInsetLeft(VoReal inset) override;
    void UpdateInsetTop(VoReal inset) override;
    void UpdateInsetRight(VoReal inset) override;
    void UpdateInsetBottom(VoReal inset) override;
    int32_t GetIndividualInsetsInvalidity() const override;

    bool UserChangedWidth() const override;
    void SetUserChangedWidth(bool changedWidth) override;
    bool GetColumnWidthIsDisplayable() const override;

    bool ProcessBaselineFrameGridOptions(const UIDList& items, bool onlyCustomGrids) override;
    bool ProcessTextFrameFootnoteOptions(const UIDList& items) override;
    bool ProcessTextFrameVerticalRuleOptions(const UIDList& items) override;

    /// Every value at once, as frames store them.
    const TextFrameOptionValues& GetValues() const { return values_; }

protected:
    /// For a subclass that keeps the values: they change without a state or a `PreDirty`.
    TextFrameOptionValues& Values() { return values_; }

    OptionState GetState(TextFrameOptionField field) const;
    void SetState(TextFrameOptionField field, OptionState state);
    /// One side (an `InsetSide`, one bit).
    OptionState GetInsetSideState(InsetSide side) const;
    void SetInsetSideState(InsetSide side, OptionState state);

    void SetSelectionTypeValue(SelectionTypes type) { selectionType_ = type; }
    OptionState GetSelectionTypeState() const { return selectionTypeState_; }
    void SetSelectionTypeState(OptionState state) { selectionTypeState_ = state; }

    /// Whether the object holds values taken from frames or set, as opposed to a fresh one. Every Update and
    /// `SetSelectionType` sets it.
    bool HasData() const { return hasData_; }
    void SetHasData(bool hasData) { hasData_ = hasData; }

private:
    /// The base's own merge of one frame's values of those fields.
    void AddInValues(const TextFrameOptionValues& frame, std::span<const TextFrameOptionField> fields);

    TextFrameOptionValues values_;
    std::array<OptionState, kTextFrameOptionFieldCount> states_{};
    std::array<OptionState, 4> insetSideStates_{};  ///< Left, top, right, bottom.
    SelectionTypes selectionType_ = kRectangular;
    OptionState selectionTypeState_ = kNoValue;
    bool hasData_ = false;
    bool previewMode_ = false;
    bool userChangedWidth_ = false;
};
