#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/paths/PageItemPathIDs.h"

/// On the session's workspace: the shape of new regular polygons. Saved, but never undone. Values out of range are
/// ignored. A touch session has a pair of its own, which starts as a triangle, takes any value and is not saved.
class IRegPolyPrefs : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IREGPOLYPREFS;
    static constexpr int32_t kDefaultNumSides = 6;
    static constexpr int32_t kFewestSides = 3;
    static constexpr int32_t kMostSides = 100;
    static constexpr int32_t kDeepestInset = 100;

    /// From 3 to 100.
    virtual void SetNumSides(int32_t sides) = 0;
    virtual int32_t GetNumSides() const = 0;

    /// In percent, from 0 to 100.
    virtual void SetStarInset(int32_t inset) = 0;
    virtual int32_t GetStarInset() const = 0;
};

/// What `kSetRegPolyPrefsCmdBoss` sets: at first a plain hexagon.
class IRegPolyPrefsCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IREGPOLYPREFSCMDDATA;

    virtual void Set(int32_t sides, int32_t inset) = 0;
    virtual int32_t GetNumSides() const = 0;
    virtual int32_t GetStarInset() const = 0;
};
