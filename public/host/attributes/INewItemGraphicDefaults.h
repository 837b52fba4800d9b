#pragma once

#include "host/attributes/AttributeBossList.h"
#include "host/database/UIDList.h"

/// On a workspace: the attributes that new items start with. The workspace's `IGraphicAttributeOwner` reads them. The
/// session's begin empty, which means no fill and no stroke; a new document takes over the session's.
class INewItemGraphicDefaults : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_INEWITEMGRAPHICDEFAULTS;

    virtual const AttributeBossList& GetDefaults() const = 0;

    /// Each replaces the default of its class, or is added.
    virtual void SetDefaults(const AttributeBossList& attributes) = 0;

    /// All the defaults. Like the next three, this is for the command that makes the items, and runs no other.
    virtual void ApplyItemDefaults(const UIDList& items) const = 0;

    /// Only the frame-fitting defaults: a frame for a graphic starts unpainted.
    virtual void ApplyGraphicFrameDefaults(const UIDList& items) const = 0;

    /// All but the frame-fitting defaults.
    virtual void ApplyTextFrameDefaults(const UIDList& items) const = 0;

    /// For an item that never holds a graphic: as for a text frame.
    virtual void ApplyMode5Defaults(const UIDList& items) const = 0;
};
