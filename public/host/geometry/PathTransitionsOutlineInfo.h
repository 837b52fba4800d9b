#pragma once

#include <optional>
#include <vector>

#include "host/geometry/IOutlineReceiver.h"

/// Finds where straight scan lines cross an outline. Every path counts as closed.
class PathTransitionsOutlineInfo final : public IOutlineReceiver {
public:
    /// The lowest and the highest coordinate along a scan line.
    struct Transitions {
        VoReal first;
        VoReal last;
    };

    /// A horizontal scan line is known by its y, and a vertical one by its x.
    explicit PathTransitionsOutlineInfo(bool horizontal) : horizontal_(horizontal) {}

    /// The outermost scan lines that touch the outline; 0 without one.
    VoReal GetMinValue() const;
    VoReal GetMaxValue() const;

    /// Nothing when the line misses the outline.
    std::optional<Transitions> GetFirstLastTransition(VoReal scanLine) const;

    void Begin() override { paths_.clear(); }
    void End() override {}
    void MoveTo(VoPoint point) override;
    void LineTo(VoPoint end) override;
    void CurveTo(VoPoint control1, VoPoint control2, VoPoint end) override;
    void ClosePath() override {}

private:
    /// The point as if the scan lines were horizontal.
    VoPoint Oriented(VoPoint point) const { return horizontal_ ? point : VoPoint{point.y, point.x}; }

    const bool horizontal_;
    std::vector<std::vector<VoPoint>> paths_;  ///< Flattened and oriented.
};
