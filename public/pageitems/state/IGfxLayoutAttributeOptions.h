#pragma once

#include <optional>

#include "host/geometry/ReferencePoint.h"
#include "host/objectmodel/IVoUnknown.h"
#include "host/styles/LayoutAttribute.h"
#include "pageitems/state/StateIDs.h"

/// What a position is measured from. Any other stored number means the edge too.
enum class PositionReference : int32_t { kPageEdge = 0, kPageMargin = 1 };

/// On an object style: the size and the position that it prescribes for its items.
class IGfxLayoutAttributeOptions : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGFXLAYOUTATTRIBUTEOPTIONS;

    struct Setting {
        VoReal value = 0;
        bool enabled = false;

        bool operator==(const Setting&) const = default;
    };

    virtual void SetXReference(PositionReference reference) = 0;
    virtual void SetYReference(PositionReference reference) = 0;
    virtual PositionReference GetXReference() const = 0;
    virtual PositionReference GetYReference() const = 0;

    // Each of these four reports a type that is none of the four attributes, and neither changes nor gives anything.
    virtual void SetAttribute(VoReal value, bool enabled, LayoutAttribute type) = 0;
    virtual std::optional<Setting> GetAttribute(LayoutAttribute type) const = 0;
    virtual void DisableAttribute(LayoutAttribute type) = 0;
    virtual void EnableAttribute(LayoutAttribute type) = 0;

    /// The point of the item that the position refers to.
    virtual ReferencePoint GetReferencePoint() const = 0;
    virtual void SetReferencePoint(ReferencePoint point) = 0;

    virtual bool IsAttributeEnabled(LayoutAttribute type) const = 0;
};
