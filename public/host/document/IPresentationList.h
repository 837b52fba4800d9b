#pragma once

#include <optional>
#include <vector>

#include "host/document/DocumentIDs.h"
#include "host/objectmodel/InterfacePtr.h"

/// On a document, in a host that has windows.
class IPresentationList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPRESENTATIONLIST;

    /// The windows that show the document, in order.
    virtual std::vector<InterfacePtr<IVoUnknown>> GetPresentations() const = 0;

    /// The abstract selection of the layout window that is current. Nothing without such a window; nil when its
    /// selection cannot be reached.
    virtual std::optional<InterfacePtr<IVoUnknown>> QueryCurrentLayoutSelection() const = 0;
};
