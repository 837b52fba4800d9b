#pragma once

#include "host/geometry/VoPoint.h"

/// Takes paths segment by segment, between one `Begin` and one `End`. Every path starts with `MoveTo`.
class IOutlineReceiver {
public:
    virtual void Begin() = 0;
    virtual void End() = 0;
    virtual void MoveTo(VoPoint point) = 0;
    virtual void LineTo(VoPoint end) = 0;
    virtual void CurveTo(VoPoint control1, VoPoint control2, VoPoint end) = 0;
    virtual void ClosePath() = 0;

protected:
    ~IOutlineReceiver() = default;
};
