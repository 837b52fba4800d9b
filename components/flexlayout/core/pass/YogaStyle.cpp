/*
 * Translates the flex records of containers and children into styles on Yoga nodes. Enumerated
 * settings go through tables, lengths through EngineLength, and size modes through
 * SetSizeModeStyle, which needs the parent's direction to tell the main axis from the cross axis.
 * Both entry points also put what they measured into the node's note, from which the results are
 * later written back without measuring again.
 */
#include "flexlayout/core/pass/YogaStyle.h"
#include <algorithm>
#include <array>
#include "flexlayout/core/pass/FlexItems.h"
#include "flexlayout/core/pass/YogaTree.h"
#include "flexlayout/core/support/FlexNotices.h"
#include "host/geometry/IGeometry.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Assert.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutUtils.h"

namespace {

using FlexLayout::FlexError;

/// How an enumerated setting reaches the engine: `values` are its own, in the order of ours from `first` on.
template <class Setting, class Value, std::size_t kCount>
struct EnumStyle {
    void (*set)(YGNodeRef, Value);
    Setting first;
    std::array<Value, kCount> values;
    FlexError error;

    FlexError operator()(YGNodeRef node, Setting setting) const {
        // The distance from `first` is the position in the table: for directions, the setting two
        // above kRow picks YGFlexDirectionColumn. The tables must therefore follow the numbering
        // of their enumerations without gaps.
        const int index = static_cast<int>(setting) - static_cast<int>(first);
        // The size is taken as signed, so that a negative index compares correctly. Returning
        // before the setter leaves the node's style untouched.
        if (index < 0 || index >= std::ssize(values)) return error;
        set(node, values[index]);
        return FlexLayout::kNoError;
    }
};

constexpr EnumStyle<FlexDirection, YGFlexDirection, 4> SetFlexDirectionStyle{
    YGNodeStyleSetFlexDirection,
    FlexDirection::kRow,
    {YGFlexDirectionRow, YGFlexDirectionRowReverse, YGFlexDirectionColumn, YGFlexDirectionColumnReverse},
    FlexLayout::kFlexInvalidDirectionOrSizeMode};

constexpr EnumStyle<FlexWrap, YGWrap, 3> SetFlexWrapStyle{YGNodeStyleSetFlexWrap,
                                                          FlexWrap::kNoWrap,
                                                          {YGWrapNoWrap, YGWrapWrap, YGWrapWrapReverse},
                                                          FlexLayout::kFlexInvalidWrap};

constexpr EnumStyle<FlexJustification, YGJustify, 6> SetJustificationStyle{
    YGNodeStyleSetJustifyContent,
    FlexJustification::kStart,
    {YGJustifyFlexStart, YGJustifyCenter, YGJustifyFlexEnd, YGJustifySpaceBetween, YGJustifySpaceAround,
     YGJustifySpaceEvenly},
    FlexLayout::kFlexInvalidJustification};

// Several settings share one value of the engine. The first entry makes kNormal align at the
// start; without it the node would keep Yoga's default, which stretches.
constexpr EnumStyle<FlexAlignItems, YGAlign, 10> SetAlignItemsStyle{
    YGNodeStyleSetAlignItems,
    FlexAlignItems::kNormal,
    {YGAlignFlexStart, YGAlignFlexStart, YGAlignFlexEnd, YGAlignCenter, YGAlignStretch, YGAlignBaseline,
     YGAlignFlexStart, YGAlignFlexEnd, YGAlignFlexStart, YGAlignFlexEnd},
    FlexLayout::kFlexInvalidAlignItems};

constexpr EnumStyle<FlexAlignContent, YGAlign, 9> SetAlignContentStyle{
    YGNodeStyleSetAlignContent,
    FlexAlignContent::kAuto,
    {YGAlignAuto, YGAlignFlexStart, YGAlignCenter, YGAlignFlexEnd, YGAlignStretch, YGAlignBaseline, YGAlignSpaceBetween,
     YGAlignSpaceAround, YGAlignSpaceEvenly},
    FlexLayout::kFlexInvalidAlignContent};

/// A length as the engine keeps it. It holds floats, and packs those that are whole numbers as ints, so a length is
/// kept within a billion points either way: far beyond any pasteboard, and twice that still fits an int.
float EngineLength(VoReal points) {
    constexpr VoReal kLongest = 1e9;
    return static_cast<float>(std::clamp(points, -kLongest, kLongest));
}

/// The engine's setters for one dimension.
struct Dimension {
    // With the setters as data, SetSizeModeStyle serves both width and height.
    void (*setFixed)(YGNodeRef, float);
    void (*setAuto)(YGNodeRef);
    void (*setMin)(YGNodeRef, float);
    void (*setMax)(YGNodeRef, float);
};

constexpr Dimension kWidth{YGNodeStyleSetWidth, YGNodeStyleSetWidthAuto, YGNodeStyleSetMinWidth,
                           YGNodeStyleSetMaxWidth};
constexpr Dimension kHeight{YGNodeStyleSetHeight, YGNodeStyleSetHeightAuto, YGNodeStyleSetMinHeight,
                            YGNodeStyleSetMaxHeight};

// Along the main axis filling means growing, across it stretching. An unknown mode sets nothing
// and answers an error, which SetSizeStyle ignores.
FlexError SetSizeModeStyle(YGNodeRef node, const Dimension& dimension, FlexSizeMode mode, float size, bool isMainAxis) {
    switch (mode) {
        case FlexSizeMode::kFixed: dimension.setFixed(node, size); break;
        case FlexSizeMode::kHug: dimension.setAuto(node); break;
        case FlexSizeMode::kMin: dimension.setMin(node, size); break;
        case FlexSizeMode::kMax: dimension.setMax(node, size); break;
        case FlexSizeMode::kFill:
            // Stretching works only on a side without a definite size, so the auto size is needed
            // here too.
            dimension.setAuto(node);
            if (isMainAxis) {
                YGNodeStyleSetFlexGrow(node, 1);
                // From a basis of 0, filling children share the free space evenly, whatever their
                // present sizes. In a row of 300 with a fixed child of 100 and no gaps, two of
                // them get 100 each.
                YGNodeStyleSetFlexBasis(node, 0);
            } else {
                // This overrides the container's alignItems for this node alone.
                YGNodeStyleSetAlignSelf(node, YGAlignStretch);
            }
            break;
        default: return FlexLayout::kFlexInvalidDirectionOrSizeMode;
    }
    return FlexLayout::kNoError;
}

FlexError SetWidthModeStyle(YGNodeRef node, FlexSizeMode mode, float width, FlexDirection parentDirection) {
    return SetSizeModeStyle(node, kWidth, mode, width, IsRow(parentDirection));
}

FlexError SetHeightModeStyle(YGNodeRef node, FlexSizeMode mode, float height, FlexDirection parentDirection) {
    // Unlike a width, a height with a minimum or a maximum stays as it is.
    constexpr FlexSizeMode kUnset{-1};
    // For kHug and kFill, SetSizeModeStyle replaces this with an auto size. With kMin and kMax it
    // stands beside the limit.
    if (mode != kUnset) kHeight.setFixed(node, height);
    if (mode == FlexSizeMode::kFixed) return FlexLayout::kNoError;  // Set already.
    return SetSizeModeStyle(node, kHeight, mode, height, !IsRow(parentDirection));
}

void SetGapStyle(YGNodeRef node, const FlexContainerAttrs& attributes) {
    YGNodeStyleSetGap(node, YGGutterRow, EngineLength(attributes.rowGap));
    YGNodeStyleSetGap(node, YGGutterColumn, EngineLength(attributes.columnGap));
}

/// The padding begins where the frame's stroke and insets end.
void SetPaddingStyle(YGNodeRef node, const FlexContainerAttrs& attributes, const IHierarchy& container) {
    const auto [inner, isFromFrame] =
        Utils<IFlexLayoutUtils>()->ComputeInnerContentBoundsInOuterStrokeSpace(&container);
    // Without a frame to measure, both rectangles are the same, so the insets are 0 and the
    // record's padding counts alone.
    const VoRect outer = isFromFrame ? Query<IGeometry>(&container)->GetStrokeBoundingBox() : inner;
    const auto set = [&](YGEdge edge, VoReal padding, VoReal inset) {
        // Both parts are limited separately, so their sum can reach two billion. With a padding of
        // 5, an outer left edge at 10 and an inner one at 14, the left padding is 9.
        YGNodeStyleSetPadding(node, edge, EngineLength(padding) + EngineLength(inset));
    };
    set(YGEdgeTop, attributes.paddingTop, inner.top - outer.top);
    set(YGEdgeRight, attributes.paddingRight, outer.right - inner.right);
    set(YGEdgeBottom, attributes.paddingBottom, outer.bottom - inner.bottom);
    set(YGEdgeLeft, attributes.paddingLeft, inner.left - outer.left);
}

void SetSizeStyle(YGNodeRef node, const FlexContentAttrs& modes, const VoRect& bounds, FlexDirection parentDirection) {
    SetHeightModeStyle(node, modes.heightMode, EngineLength(bounds.Height()), parentDirection);
    SetWidthModeStyle(node, modes.widthMode, EngineLength(bounds.Width()), parentDirection);
}

/// Answers whether it did.
bool SwitchOffAutoSize(ITextFrameAutoSizeData* text) {
    // Where no notice can be shown the frame keeps its auto-size, and the caller goes on treating
    // it as auto-sizing.
    if (!text || !Utils<IFlexLayoutToastUtils>()) return false;
    LogFlexConflictEvent("auto-size", ConflictLevel::kChildren);
    ShowConflictToast(FlexConflict::kAutoSize);
    text->SetAutoSizeKind(AutoSizeKind::kOff);
    return true;
}

}  // namespace

// Must come before the results are written back, as it notes the container's present bounds.
// `isComplete` stays false, so Refresh still reads the transform and the nested record.
void ApplyContainerStyle(YGNodeRef node, const IHierarchy& container, ContainerNode role) {
    const auto stored = Query<IFlexLayoutContainerAttributes>(&container);
    if (!Verify(stored, "Container attributes not found")) return;
    const FlexContainerAttrs& attributes = stored->GetAttributes();
    SetFlexDirectionStyle(node, attributes.direction);
    SetFlexWrapStyle(node, attributes.wrap);
    SetJustificationStyle(node, attributes.justification);
    SetAlignItemsStyle(node, attributes.alignItems);
    SetAlignContentStyle(node, attributes.alignContent);
    SetPaddingStyle(node, attributes, container);
    SetGapStyle(node, attributes);

    const auto parent = QueryFlexContainer(container.QueryParent());
    // The height comes before the width.
    FlexContentAttrs modes{attributes.heightMode, attributes.widthMode};
    const bool isLeaf = container.GetChildCount() == 0 || (role == ContainerNode::kInParentTree && parent &&
                                                           AnalyzeTransform(&container).IsTransformed());
    // A leaf has no children to hug: an auto size would shrink it to its padding. It is fixed at
    // its current size instead.
    if (isLeaf) modes = FixedInPlaceOf(FlexSizeMode::kHug, modes);
    // A filling width that the parent's pass has set to 240 is now simply a fixed 240.
    if (role == ContainerNode::kSizedPassRoot) modes = FixedInPlaceOf(FlexSizeMode::kFill, modes);
    // Without geometry there is no size to set, but the settings above still hold.
    if (!Has<IGeometry>(&container)) return;
    const VoRect bounds = LayoutBoundsOf(GetUIDRef(&container));
    if (NodeNote* note = NoteOf(node)) {
        note->reading.bounds = bounds;
        note->hasBounds = true;
    }
    // Outside a flex container the direction counts as a row, so a filling width grows and a
    // filling height stretches.
    SetSizeStyle(node, modes, bounds, parent ? parent->GetAttributes().direction : FlexDirection::kRow);
}

// The size modes come from the child's own record only if it really is flex content; otherwise the
// defaults hold, and it is placed at its current size.
void ApplyChildStyle(YGNodeRef node, const IHierarchy& child, const ChildReader& siblings) {
    FlexContentAttrs modes;
    auto text = QueryAutoSizingText(child);
    const auto content = Query<IFlexLayoutContentAttributes>(&child);
    // `modes` still holds the defaults here. A child that is no container has nothing to hug, so
    // kHug becomes fixed.
    const FlexContentAttrs own = content ? FixedInPlaceOf(FlexSizeMode::kHug, content->GetAttributes()) : modes;
    // Flex content whose sides all end up fixed, and whose text does not follow it in size, is styled as any other
    // child: only otherwise is the test worth asking.
    if (content && (text || own != modes) && siblings.IsFlexLayoutContent(child, *content)) {
        // If the auto-size cannot be switched off, `text` stays set and the note below says so.
        // ApplyChildLayout then keeps the frame's current size instead of the calculated one.
        if (SwitchOffAutoSize(text)) text = nullptr;
        modes = own;
    }
    NodeNote unnoted;
    NodeNote& note = NoteOf(node, unnoted);
    // A child whose place cannot be read gets no size, and its note stays incomplete, so Refresh
    // looks at it again.
    if (!siblings.ReadPlace(child, note.reading)) return;
    note.reading.isAutoSizingText = text != nullptr;
    // A complete note lets Refresh skip all reading, as long as no command has moved the child.
    note.hasBounds = note.isComplete = true;
    SetSizeStyle(node, modes, note.reading.bounds, siblings.Direction());
}
