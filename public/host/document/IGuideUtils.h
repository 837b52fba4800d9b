#pragma once

#include "host/database/UIDList.h"
#include "host/document/IGuideData.h"
#include "host/values/ErrorCode.h"

/// Reads and changes the settings of guides.
class IGuideUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGUIDEUTILS;

    /// What is no guide has the default settings.
    virtual UID GetColor(const UIDRef& guide) const = 0;
    virtual VoReal GetThreshold(const UIDRef& guide) const = 0;
    virtual GuideType GetType(const UIDRef& guide) const = 0;
    virtual VoReal GetGrowZone(const UIDRef& guide) const = 0;

    /// Each is one command, which broadcasts on `IID_IGUIDEDATA` and passes over what is no guide.
    virtual ErrorCode SetColor(const UIDList& guides, UID color) const = 0;
    virtual ErrorCode SetThreshold(const UIDList& guides, VoReal threshold) const = 0;
    virtual ErrorCode SetType(const UIDList& guides, GuideType type) const = 0;
    virtual ErrorCode SetGrowZone(const UIDList& guides, VoReal growZone) const = 0;
};

class IGuideListUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGUIDELISTUTILS;

    /// The guides among the items, in order.
    virtual UIDList FilterGuides(const UIDList& items) const = 0;
};
