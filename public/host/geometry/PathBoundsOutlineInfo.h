#pragma once

#include <optional>

#include "host/geometry/IOutlineReceiver.h"
#include "host/geometry/VoMatrix.h"

/// Measures an outline under a matrix, to the true extrema of its curves.
class PathBoundsOutlineInfo final : public IOutlineReceiver {
public:
    explicit PathBoundsOutlineInfo(const VoMatrix& matrix = {}) : matrix_(matrix) {}

    /// The default rectangle when no point was received.
    VoRect GetBoundingBox() const { return bounds_.value_or(kEmptyRect); }

    void Begin() override {}
    void End() override {}
    void MoveTo(VoPoint point) override { LineTo(point); }
    void LineTo(VoPoint end) override {
        current_ = matrix_.Transform(end);
        bounds_ = bounds_ ? bounds_->Expand(current_) : VoRect::FromCorners(current_, current_);
    }
    void CurveTo(VoPoint control1, VoPoint control2, VoPoint end) override;
    void ClosePath() override {}

private:
    VoMatrix matrix_;
    VoPoint current_;
    std::optional<VoRect> bounds_;
};
