/*
 * Flattens an outline into chords and reports the outermost x values where a horizontal scan line
 * meets it. The outline is fed in first; extent and transitions are then computed from the stored
 * points on each call. Each path must begin with MoveTo, because lines and curves extend the last
 * path.
 */
#include "host/geometry/PathTransitionsOutlineInfo.h"

#include <algorithm>
#include <ranges>

#include "host/geometry/VoBezierCurve.h"

namespace {

/// Keeps a quarter circle of radius r within r / 50,000 of its chords.
constexpr int kChordsPerCurve = 128;

/// The least and the greatest y; zeros without a point.
std::ranges::minmax_result<VoReal> VerticalExtent(const std::vector<std::vector<VoPoint>>& paths) {
    std::vector<VoReal> values;
    for (const VoPoint point : paths | std::views::join) values.push_back(point.y);
    return values.empty() ? std::ranges::minmax_result<VoReal>{} : std::ranges::minmax(values);
}

}  // namespace

VoReal PathTransitionsOutlineInfo::GetMinValue() const { return VerticalExtent(paths_).min; }
VoReal PathTransitionsOutlineInfo::GetMaxValue() const { return VerticalExtent(paths_).max; }

auto PathTransitionsOutlineInfo::GetFirstLastTransition(VoReal scanLine) const -> std::optional<Transitions> {
    std::vector<VoReal> crossings;
    for (const auto& path : paths_) {
        // Starting from the last point closes the path, even one that was left open. MoveTo gives
        // each path its first point, so back() has one to return.
        VoPoint from = path.back();
        for (const VoPoint to : path) {
            if (to.y == scanLine) {
                crossings.push_back(to.x);
            } else if ((from.y < scanLine) != (to.y < scanLine)) {
                crossings.push_back(from.x + (to.x - from.x) * (scanLine - from.y) / (to.y - from.y));
            }
            from = to;
        }
    }
    if (crossings.empty()) return std::nullopt;
    const auto [first, last] = std::ranges::minmax(crossings);
    return Transitions{first, last};
}

void PathTransitionsOutlineInfo::MoveTo(VoPoint point) { paths_.push_back({Oriented(point)}); }
void PathTransitionsOutlineInfo::LineTo(VoPoint end) { paths_.back().push_back(Oriented(end)); }

void PathTransitionsOutlineInfo::CurveTo(VoPoint control1, VoPoint control2, VoPoint end) {
    std::vector<VoPoint>& path = paths_.back();
    const VoBezierCurve curve{path.back(), Oriented(control1), Oriented(control2), Oriented(end)};
    // Counts from 1 because the start is already in the path; the last step lands on the end.
    for (int chord = 1; chord <= kChordsPerCurve; ++chord)
        path.push_back(curve.Evaluate(VoReal(chord) / kChordsPerCurve));
}
