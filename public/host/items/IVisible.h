#pragma once

#include "host/items/ItemIDs.h"
#include "host/objectmodel/InterfacePtr.h"

/// On page items: whether the item is drawn. A new one is.
class IVisible : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IVISIBLE;

    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

/// Whether the object itself is hidden, whatever its ancestors are. One that cannot be hidden is not.
inline bool IsHidden(const IVoUnknown* object) {
    const auto visibility = Query<IVisible>(object);
    return visibility && !visibility->IsVisible();
}
