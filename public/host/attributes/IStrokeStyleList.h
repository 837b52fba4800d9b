#pragma once

#include "host/attributes/Stroke.h"
#include "host/objectmodel/IVoUnknown.h"
#include "host/values/VoString.h"

/// On a workspace: its stroke styles. A style's class is its kind, and there is one each of `kSolidStrokeBoss` and
/// `kDashedStrokeBoss`.
class IStrokeStyleList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTROKESTYLELIST;

    /// Its style is `kInvalidUID` when the workspace has none of that kind.
    virtual StrokeType GetStrokeType(ClassID kind) const = 0;

    /// The list owns the style from now on.
    virtual void Add(UID style) = 0;
    /// Whether the list holds the style as its style of that kind.
    virtual bool Contains(ClassID kind, UID style) const = 0;
    /// What the user calls the stroke type; empty for a style the list does not hold as its style of that kind.
    virtual VoString GetStrokeTypeName(const StrokeType& type) const = 0;
};
