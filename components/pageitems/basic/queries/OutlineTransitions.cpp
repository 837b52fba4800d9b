/*
 * Finds the points where a frame's text enters and leaves its outline. A frame too flat for a line
 * is answered from its bounds alone. Otherwise the outline is scanned once, and its crossings with
 * one line near each end of its extent are looked up. Which crossing counts as the entry depends
 * on the direction in which the text runs.
 */
#include "pageitems/basic/queries/OutlineTransitions.h"

#include "host/geometry/IPathGeometry.h"
#include "host/geometry/PathTransitionsOutlineInfo.h"
#include "host/text/IMultiColumnTextFrame.h"

namespace {

/// How far inside the outline the first and the last line are taken, where there is room.
constexpr VoReal kLineInset = 15;

/// For a frame without room for a line.
std::optional<OutlineTransitions> FindFlatTransitions(const VoRect& bounds, const IMultiColumnTextFrame& flow) {
    const bool hasHeight = IsGreater(bounds.Height(), 0);
    const bool hasWidth = IsGreater(bounds.Width(), 0);
    if (flow.IsRightToLeft() && !hasHeight) return {{bounds.RightTop(), bounds.LeftTop()}};
    if (flow.IsVertical() && !hasWidth) return {{bounds.LeftTop(), bounds.RightBottom()}};
    if (!flow.IsVertical() && !hasHeight) return {{bounds.LeftTop(), bounds.RightTop()}};
    return std::nullopt;
}

}  // namespace

OutlineTransitions FindOutlineTransitions(const IPathGeometry* outline, const VoRect& bounds,
                                          const IMultiColumnTextFrame& flow) {
    if (const auto flat = FindFlatTransitions(bounds, flow)) return *flat;

    PathTransitionsOutlineInfo scan(!flow.IsVertical());
    if (outline) outline->GetBoundsOutlineInfo(&scan);
    const VoReal extent = scan.GetMaxValue() - scan.GetMinValue();
    // An extent of 100 from 0 gives lines at 15 and 85. One of 20 is less than 30, so both lines
    // fall on its middle, 10, and cannot pass each other.
    const VoReal inset = IsLess(extent, 2 * kLineInset) ? extent / 2 : kLineInset;
    const VoReal low = scan.GetMinValue() + inset;
    const VoReal high = scan.GetMaxValue() - inset;

    using Transitions = PathTransitionsOutlineInfo::Transitions;
    const auto row = [&](VoReal y) {
        return scan.GetFirstLastTransition(y).value_or(Transitions{bounds.left, bounds.right});
    };
    const auto column = [&](VoReal x) {
        return scan.GetFirstLastTransition(x).value_or(Transitions{bounds.top, bounds.bottom});
    };
    if (flow.IsRightToLeft()) return {{row(low).last, low}, {row(high).first, high}};
    // Vertical columns run from right to left, so the entry is at the top of the high x and the
    // exit at the bottom of the low one.
    if (flow.IsVertical()) return {{high, column(high).first}, {low, column(low).last}};
    return {{row(low).first, low}, {row(high).last, high}};
}
