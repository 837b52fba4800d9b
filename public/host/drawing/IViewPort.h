#pragma once

#include "host/drawing/DrawingIDs.h"
#include "host/geometry/VoMatrix.h"
#include "host/objectmodel/IVoUnknown.h"

enum class AntiAliasing : int32_t { kOff = 0, kOn = 1 };

/// On a port: how it maps to its device.
class IViewPort : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IVIEWPORT;

    /// From the coordinates that are being drawn in to the device's.
    virtual VoMatrix GetTransform() const = 0;
    virtual void SetTransform(const VoMatrix& transform) = 0;
    VoPoint MapToDevice(VoPoint point) const { return GetTransform().Transform(point); }

    /// Pixels per unit of the device.
    virtual VoReal GetResolutionFactor() const = 0;

    /// No part of the port's saved state. Use `ScopedAntiAliasing`.
    virtual AntiAliasing GetAntiAliasing() const = 0;
    virtual void SetAntiAliasing(AntiAliasing antiAliasing) = 0;
};

/// Changes the setting until the scope ends. Accepts nil.
class [[nodiscard]] ScopedAntiAliasing {
public:
    ScopedAntiAliasing(IViewPort* viewPort, AntiAliasing antiAliasing) : viewPort_(viewPort) {
        if (!viewPort_) return;
        saved_ = viewPort_->GetAntiAliasing();
        viewPort_->SetAntiAliasing(antiAliasing);
    }
    ScopedAntiAliasing(const ScopedAntiAliasing&) = delete;
    ~ScopedAntiAliasing() {
        if (viewPort_) viewPort_->SetAntiAliasing(saved_);
    }

private:
    IViewPort* viewPort_;
    AntiAliasing saved_ = AntiAliasing::kOn;
};

/// On a port that draws on the screen, where a marker can keep its size at any zoom.
class IScreenPort : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISCREENPORT;

    /// Enclose the drawing of a marker that stands at `point`.
    virtual void BeginMarker(VoPoint point) = 0;
    virtual void EndMarker() = 0;
};
