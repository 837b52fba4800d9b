#pragma once

#include "host/document/DocumentIDs.h"
#include "host/objectmodel/IVoUnknown.h"
#include "host/values/VoReal.h"

enum class GuideType : int32_t { kRuler = 0, kLiquid = 1 };

struct GuideSettings {
    bool horizontal = false;  ///< In the guide's inner coordinates.
    UID color{};
    VoReal threshold = 0.05;  ///< The zoom below which the guide is not shown.
    GuideType type = GuideType::kRuler;
    VoReal growZone = 0;

    bool operator==(const GuideSettings&) const = default;
};

/// Marks a guide. Where it lies is its `IGeometry`, a flat rectangle.
class IGuideData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGUIDEDATA;

    virtual const GuideSettings& GetSettings() const = 0;
    virtual void SetSettings(const GuideSettings& settings) = 0;

    bool IsHorizontal() const { return GetSettings().horizontal; }
};
