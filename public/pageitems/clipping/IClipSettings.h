#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/values/VoReal.h"
#include "pageitems/fitting/FittingIDs.h"

/// Where a clipping path comes from.
enum class ClipKind : int32_t { kNone = 0, kDetectEdges = 1, kAlphaChannel = 2, kEmbeddedPath = 3, kEditedPath = 4 };

/// The parameters with which the host derives the clipping path of an image. The session's workspace has the
/// defaults, a document's a copy of them that is neither stored nor undone, and each image its own. What the flags
/// mean is the host's business.
class IClipSettings : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ICLIPSETTINGS;

    virtual ClipKind GetKind() const = 0;
    virtual VoReal GetTolerance() const = 0;
    virtual VoReal GetInset() const = 0;
    virtual uint8_t GetThreshold() const = 0;
    virtual bool GetFlag0() const = 0;
    virtual bool GetFlag1() const = 0;
    virtual bool GetFlag2() const = 0;
    virtual bool GetFlag3() const = 0;

    /// Which channel `kAlphaChannel` uses, and which path `kEmbeddedPath` does.
    virtual int16_t GetValueA() const = 0;
    virtual int16_t GetValueB() const = 0;

    virtual void SetKind(ClipKind kind) = 0;
    virtual void SetTolerance(VoReal tolerance) = 0;
    virtual void SetInset(VoReal inset) = 0;
    virtual void SetThreshold(uint8_t threshold) = 0;
    virtual void SetFlag0(bool on) = 0;
    virtual void SetFlag1(bool on) = 0;
    virtual void SetFlag2(bool on) = 0;
    virtual void SetFlag3(bool on) = 0;
    virtual void SetValueA(int16_t value) = 0;
    virtual void SetValueB(int16_t value) = 0;
};
