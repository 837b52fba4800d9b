#pragma once

#include "host/database/UIDRef.h"
#include "host/drawing/DisplaySettings.h"
#include "host/geometry/VoPoint.h"

// What a layout view carries besides its `IControlView`.

class ILayoutControlData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILAYOUTCONTROLDATA;

    virtual UIDRef GetDocument() const = 0;
    /// The spread that the view shows, or none.
    virtual UIDRef GetSpreadRef() const = 0;
};

class ILayoutHitTest : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILAYOUTHITTEST;

    enum class Depth : int32_t { kTopLevel = 0, kOneLevelDown = 1, kDeepest = 2 };

    /// The frontmost object at a point of the pasteboard that the class `test` accepts and that carries `iid`, or nil.
    virtual InterfacePtr<IVoUnknown> QueryItemAt(const VoPoint& point, ClassID test, VoIID iid, Depth depth) const = 0;
};

class IViewDisplaySetting : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IVIEWDISPLAYSETTING;

    virtual DisplaySetting GetDisplaySetting() const = 0;
};
