#pragma once

#include "host/geometry/ReferencePoint.h"
#include "host/objectmodel/IVoUnknown.h"
#include "host/selection/SelectionIDs.h"

/// On the abstract selection: the point about which it is transformed, and what the host's tools keep with it.
class IReferencePointData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IREFERENCEPOINTDATA;

    /// The next read takes the position from the active context's `IReferencePointPrefs`, or else the centre.
    static constexpr ReferencePoint kNotSet{10};

    virtual void SetReferencePoint(ReferencePoint position, const VoPoint& point) = 0;
    virtual ReferencePoint GetReferencePointPosition() = 0;
    virtual VoPoint GetReferencePoint() const = 0;

    virtual void SetFlag1(bool flag) = 0;
    virtual bool GetFlag1() const = 0;
    virtual void SetFlag2(bool flag) = 0;
    virtual bool GetFlag2() const = 0;
    virtual void SetFlag3(bool flag) = 0;
    virtual bool GetFlag3() const = 0;
    virtual VoPoint GetSecondPoint() const = 0;
    virtual void SetSecondPoint(const VoPoint& point) = 0;
    virtual VoRect GetBounds() const = 0;
    virtual void SetBounds(const VoRect& bounds) = 0;
};

/// A preference of a host that has windows: the reference point that a new selection starts with.
class IReferencePointPrefs : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IREFERENCEPOINTPREFS;

    /// `view` may be nil.
    virtual ReferencePoint GetPosition(const IVoUnknown* view) const = 0;
};
