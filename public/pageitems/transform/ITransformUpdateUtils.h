#pragma once

#include "host/geometry/VoPoint.h"
#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/transform/TransformIDs.h"

class ISpread;

/// Turns pasteboard positions and angles into the values that a user sees. Points are in pasteboard coordinates, and a
/// nil spread has its origins at (0, 0).
class ITransformUpdateUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITRANSFORMUPDATEUTILS;

    /// The page whose ruler applies at the point. Beside facing pages it may be -1 or the page count.
    virtual int32_t GetRulerPageIndex(const ISpread* spread, VoPoint point) const = 0;

    /// One of the three origins below, as the document's ruler preference says.
    virtual VoPoint GetRulerOrigin(const ISpread* spread, int32_t pageIndex) const = 0;

    /// To [0, 360), and to (-180, 180].
    [[nodiscard]] virtual VoReal NormalizeAngle360(VoReal degrees) const = 0;
    [[nodiscard]] virtual VoReal NormalizeAngle180(VoReal degrees) const = 0;

    /// The origin of the spread, of a page, and at the binding.
    virtual VoPoint GetRulerOriginOfItem(const ISpread* spread) const = 0;
    virtual VoPoint GetRulerOriginOfPage(const ISpread* spread, int32_t pageIndex) const = 0;
    virtual VoPoint GetRulerOriginOfSpreadPages(const ISpread* spread) const = 0;
};
