#pragma once

#include <vector>

#include "host/document/IGuideData.h"
#include "host/values/ErrorCode.h"
#include "pageitems/selection/PageItemSelectionIDs.h"

/// On a layout selection: the settings of the guides among its items.
class IGuideDataSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGUIDEDATASUITE;

    virtual bool AreGuidesSelected() const = 0;

    /// Each appends the values that the list does not hold yet, in the guides' order. More than one means "mixed".
    virtual void GetThreshold(std::vector<VoReal>& thresholds) const = 0;
    virtual void GetColor(std::vector<UID>& colors) const = 0;
    virtual void GetType(std::vector<GuideType>& types) const = 0;
    virtual void GetGrowZone(std::vector<VoReal>& growZones) const = 0;

    /// Deselects the guides that are not shown at this zoom.
    virtual ErrorCode DeselectGuidesAboveThreshold(VoReal threshold) = 0;

    /// Each reports a selection without guides.
    virtual ErrorCode DoSetColor(UID color) = 0;
    virtual ErrorCode DoSetThreshold(VoReal threshold) = 0;
    virtual ErrorCode DoSetType(GuideType type) = 0;
    virtual ErrorCode DoSetGrowZone(VoReal growZone) = 0;
};
