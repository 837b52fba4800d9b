#include "host/text/CTextFrameOptionsData.h"

#include <type_traits>

#include "host/objectmodel/Utils.h"
#include "host/text/ITextFramePrefs.h"
#include "host/text/TextFrameOptionData.h"
#include "objectmodel/HostImplementation.h"
#include "text/TextFrameOptionEdits.h"

namespace {

using OptionState = ITextFrameOptionsData::OptionState;

template <class T>
bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, VoReal>) {
        return AreEqual(a, b);
    } else {
        return a == b;
    }
}

/// The merge of one more frame's value into a field.
template <class T>
void Merge(T& field, OptionState& state, const T& value) {
    if (state == ITextFrameOptionsData::kNoValue) {
        field = value;
        state = ITextFrameOptionsData::kOneValue;
    } else if (state != ITextFrameOptionsData::kMixed && !SameValue(field, value)) {
        state = ITextFrameOptionsData::kMixed;
    }
}

constexpr int32_t Index(TextFrameOptionField field) { return static_cast<int32_t>(field); }

constexpr int32_t SideIndex(InsetSide side) {
    switch (side) {
        case kInsetLeft: return 0;
        case kInsetTop: return 1;
        case kInsetRight: return 2;
        default: return 3;
    }
}

/// Whether a frame among `items` has `Data`; calls `add` with the values of each that has it.
template <class Data, class Add>
bool ForEachFrame(const UIDList& items, Add add) {
    bool found = false;
    for (const UIDRef holder : TextFrameOptionEdits::OptionsHoldersOf(items)) {
        if (!Has<Data>(holder)) continue;
        found = true;
        add(TextFrameOptionEdits::ValuesAt(holder));
    }
    return found;
}

}  // namespace

CTextFrameOptionsData::CTextFrameOptionsData(IVoUnknown* boss) : CVoUnknown(boss) {}

#define TEXT_FRAME_OPTION_DEFINITIONS(Name, member)                                                                 \
    auto CTextFrameOptionsData::Get##Name() const->std::remove_cvref_t<decltype(values_.member)> {                  \
        return values_.member;                                                                                      \
    }                                                                                                               \
    OptionState CTextFrameOptionsData::Get##Name##State() const { return GetState(TextFrameOptionField::k##Name); } \
    void CTextFrameOptionsData::AddIn##Name(std::remove_cvref_t<decltype(values_.member)> value) {                  \
        Merge(values_.member, states_[Index(TextFrameOptionField::k##Name)], value);                                \
    }                                                                                                               \
    void CTextFrameOptionsData::Update##Name(std::remove_cvref_t<decltype(values_.member)> value) {                 \
        values_.member = value;                                                                                     \
        states_[Index(TextFrameOptionField::k##Name)] = changed;                                                    \
        hasData_ = true;                                                                                            \
    }
TEXT_FRAME_OPTION_MEMBERS(TEXT_FRAME_OPTION_DEFINITIONS)
#undef TEXT_FRAME_OPTION_DEFINITIONS

bool CTextFrameOptionsData::ProcessTextFrameOptions(const UIDList& items) {
    return ForEachFrame<ITextFramePrefs>(
        items, [&](const TextFrameOptionValues& frame) { AddInValues(frame, TextFrameOptionEdits::kGeneralFields); });
}

bool CTextFrameOptionsData::ProcessBaselineFrameGridOptions(const UIDList& items, bool onlyCustomGrids) {
    return ForEachFrame<IBaselineFrameGridData>(items, [&](const TextFrameOptionValues& frame) {
        if (!onlyCustomGrids || frame.baselineGrid.useCustomGrid) {
            AddInValues(frame, TextFrameOptionEdits::kBaselineGridFields);
        }
    });
}

bool CTextFrameOptionsData::ProcessTextFrameFootnoteOptions(const UIDList& items) {
    return ForEachFrame<ITextFrameFootnoteOptionsData>(
        items, [&](const TextFrameOptionValues& frame) { AddInValues(frame, TextFrameOptionEdits::kFootnoteFields); });
}

bool CTextFrameOptionsData::ProcessTextFrameVerticalRuleOptions(const UIDList& items) {
    return ForEachFrame<IVerticalColumnRuleData>(items, [&](const TextFrameOptionValues& frame) {
        AddInValues(frame, TextFrameOptionEdits::kRuleAndHeightFields);
    });
}

void CTextFrameOptionsData::AddInValues(const TextFrameOptionValues& frame,
                                        std::span<const TextFrameOptionField> fields) {
    for (const TextFrameOptionField field : fields) {
        switch (field) {
#define TEXT_FRAME_OPTION_ADD_IN_CASE(Name, member) \
    case TextFrameOptionField::k##Name: CTextFrameOptionsData::AddIn##Name(frame.member); break;
            TEXT_FRAME_OPTION_MEMBERS(TEXT_FRAME_OPTION_ADD_IN_CASE)
#undef TEXT_FRAME_OPTION_ADD_IN_CASE
            case TextFrameOptionField::kInsets: CTextFrameOptionsData::AddInInsets(frame.general.insets); break;
        }
    }
}

void CTextFrameOptionsData::Reset() {
    values_ = {};
    states_.fill(kNoValue);
    insetSideStates_.fill(kNoValue);
    selectionType_ = kRectangular;
    selectionTypeState_ = kNoValue;
    hasData_ = false;
    userChangedWidth_ = false;
}

void CTextFrameOptionsData::CopyFrom(const ITextFrameOptionsData* source) {
    if (!source || source == this) return;
#define TEXT_FRAME_OPTION_COPY(Name, member) \
    values_.member = source->Get##Name();    \
    states_[Index(TextFrameOptionField::k##Name)] = source->Get##Name##State();
    TEXT_FRAME_OPTION_MEMBERS(TEXT_FRAME_OPTION_COPY)
#undef TEXT_FRAME_OPTION_COPY
    values_.general.insets = source->GetInsets();
    int32_t isRectangular = 0;
    states_[Index(TextFrameOptionField::kInsets)] = source->GetInsetsState(isRectangular);
    insetSideStates_ = {source->GetInsetLeftState(), source->GetInsetTopState(), source->GetInsetRightState(),
                        source->GetInsetBottomState()};
    selectionType_ = source->GetSelectionType();
    userChangedWidth_ = source->UserChangedWidth();
    hasData_ = true;
}

VoRect CTextFrameOptionsData::GetInsets() const { return values_.general.insets; }

OptionState CTextFrameOptionsData::GetInsetsState(int32_t& isRectangular) const {
    if (selectionType_ == kRectangular) isRectangular = 1;
    return GetState(TextFrameOptionField::kInsets);
}

OptionState CTextFrameOptionsData::GetInsetLeftState() const { return GetInsetSideState(kInsetLeft); }
OptionState CTextFrameOptionsData::GetInsetTopState() const { return GetInsetSideState(kInsetTop); }
OptionState CTextFrameOptionsData::GetInsetRightState() const { return GetInsetSideState(kInsetRight); }
OptionState CTextFrameOptionsData::GetInsetBottomState() const { return GetInsetSideState(kInsetBottom); }

bool CTextFrameOptionsData::GetPreviewMode() const { return previewMode_; }
void CTextFrameOptionsData::SetPreviewMode(bool preview) { previewMode_ = preview; }
bool CTextFrameOptionsData::CanPreview() const { return true; }

void CTextFrameOptionsData::AddInInsets(const VoRect& insets) {
    VoRect& held = values_.general.insets;
    const bool wasEmpty = GetState(TextFrameOptionField::kInsets) == kNoValue;
    OptionState& state = states_[Index(TextFrameOptionField::kInsets)];
    if (state == kNoValue) {
        state = kOneValue;
    } else if (state != kMixed && !(AreEqual(held.left, insets.left) && AreEqual(held.top, insets.top) &&
                                    AreEqual(held.right, insets.right) && AreEqual(held.bottom, insets.bottom))) {
        state = kMixed;
    }
    // The sides merge on their own; the rectangle keeps the first frame's sides.
    VoRect sides = held;
    Merge(sides.left, insetSideStates_[SideIndex(kInsetLeft)], insets.left);
    Merge(sides.top, insetSideStates_[SideIndex(kInsetTop)], insets.top);
    Merge(sides.right, insetSideStates_[SideIndex(kInsetRight)], insets.right);
    Merge(sides.bottom, insetSideStates_[SideIndex(kInsetBottom)], insets.bottom);
    if (wasEmpty) held = insets;
}

void CTextFrameOptionsData::UpdateInsets(const VoRect& insets) {
    values_.general.insets = insets;
    SetState(TextFrameOptionField::kInsets, changed);
    insetSideStates_.fill(changed);
    hasData_ = true;
}

void CTextFrameOptionsData::SetSelectionType(SelectionTypes type) {
    selectionType_ = type;
    selectionTypeState_ = kOneValue;
    hasData_ = true;
}

ITextFrameOptionsData::SelectionTypes CTextFrameOptionsData::GetSelectionType() const { return selectionType_; }

void CTextFrameOptionsData::UpdateInsetLeft(VoReal inset) {
    values_.general.insets.left = inset;
    SetInsetSideState(kInsetLeft, changed);
    SetState(TextFrameOptionField::kInsets, changed);
    hasData_ = true;
}

void CTextFrameOptionsData::UpdateInsetTop(VoReal inset) {
    values_.general.insets.top = inset;
    SetInsetSideState(kInsetTop, changed);
    SetState(TextFrameOptionField::kInsets, changed);
    hasData_ = true;
}

void CTextFrameOptionsData::UpdateInsetRight(VoReal inset) {
    values_.general.insets.right = inset;
    SetInsetSideState(kInsetRight, changed);
    SetState(TextFrameOptionField::kInsets, changed);
    hasData_ = true;
}

void CTextFrameOptionsData::UpdateInsetBottom(VoReal inset) {
    values_.general.insets.bottom = inset;
    SetInsetSideState(kInsetBottom, changed);
    SetState(TextFrameOptionField::kInsets, changed);
    hasData_ = true;
}

int32_t CTextFrameOptionsData::GetIndividualInsetsInvalidity() const {
    int32_t sides = 0;
    for (const InsetSide side : {kInsetLeft, kInsetTop, kInsetRight, kInsetBottom}) {
        if (GetInsetSideState(side) == kMixed) sides |= side;
    }
    return sides;
}

bool CTextFrameOptionsData::UserChangedWidth() const { return userChangedWidth_; }
void CTextFrameOptionsData::SetUserChangedWidth(bool changedWidth) { userChangedWidth_ = changedWidth; }

bool CTextFrameOptionsData::GetColumnWidthIsDisplayable() const {
    return values_.general.columns.useFixedWidthColumns &&
           GetState(TextFrameOptionField::kUseFixedWidthColumns) != kMixed &&
           GetState(TextFrameOptionField::kColumnWidth) != kMixed;
}

OptionState CTextFrameOptionsData::GetState(TextFrameOptionField field) const { return states_[Index(field)]; }
void CTextFrameOptionsData::SetState(TextFrameOptionField field, OptionState state) { states_[Index(field)] = state; }

OptionState CTextFrameOptionsData::GetInsetSideState(InsetSide side) const { return insetSideStates_[SideIndex(side)]; }
void CTextFrameOptionsData::SetInsetSideState(InsetSide side, OptionState state) {
    insetSideStates_[SideIndex(side)] = state;
}

namespace {

/// A scratch holder of options, never stored.
class TextFrameOptionsHolder final : public CTextFrameOptionsData {
public:
    using CTextFrameOptionsData::CTextFrameOptionsData;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(TextFrameOptionsHolder);
