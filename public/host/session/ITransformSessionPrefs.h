#pragma once

#include "host/geometry/BoundsKind.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/IVoUnknown.h"
#include "host/session/SessionIDs.h"

/// What a script's angles and scales are measured against, unless it says so itself.
enum class CoordinateMode : int32_t { kPasteboard = 0, kParent = 1 };

/// On the session's workspace: how the user wants items transformed and measured.
class ITransformSessionPrefs : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITRANSFORMSESSIONPREFS;

    /// Whether a scale stays in the item's matrix. If not, it is worked into the path. True at first.
    virtual bool GetKeepScaling() const = 0;
    virtual void SetKeepScaling(bool keep) = 0;

    /// Whether a scale that is worked into an item changes its stroke weight. True at first.
    virtual bool GetScaleStrokes() const = 0;
    virtual void SetScaleStrokes(bool scale) = 0;

    /// The same for its transparency effects. True at first.
    virtual bool GetScaleEffects() const = 0;
    virtual void SetScaleEffects(bool scale) = 0;

    /// The bounds that an item's size refers to. Those of the path at first.
    virtual Geometry::BoundsKind GetDimensionsKind() const = 0;

    /// The pasteboard at first.
    virtual CoordinateMode GetCoordinateMode() const = 0;
    virtual void SetCoordinateMode(CoordinateMode mode) = 0;
};

/// The bounds that the session measures an item's size by; those of the path in a session without preferences.
inline Geometry::BoundsKind PreferredDimensionsKind() {
    const auto preferences = QuerySessionPreferences<ITransformSessionPrefs>();
    return preferences ? preferences->GetDimensionsKind() : Geometry::BoundsKind::kPath;
}

/// The data of `kSetTransformPrefsCmdBoss`.
class ITransformPrefsCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITRANSFORMPREFSCMDDATA;

    virtual bool GetKeepScaling() const = 0;
    virtual void SetKeepScaling(bool keep) = 0;
};
