#pragma once

#include "host/items/ItemIDs.h"
#include "host/objectmodel/InterfacePtr.h"

/// On a spread or an item that sets the terms for what lies inside it.
class IItemContext : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IITEMCONTEXT;

    /// The object that holds those terms; nil leaves them to the context around this one.
    virtual InterfacePtr<IVoUnknown> QueryValue() const = 0;
    /// What would receive something dropped here in a layout view; nil when this context takes nothing.
    virtual InterfacePtr<IVoUnknown> QueryAcceptor(const IVoUnknown* layout) const = 0;
};
