#pragma once

#include "host/document/DocumentIDs.h"
#include "host/geometry/VoRect.h"
#include "host/objectmodel/IVoUnknown.h"

/// Marks a page, and holds its margins.
class IPageMargins : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGEMARGINS;

    /// Four insets, each from the side of the page that names it.
    virtual VoRect GetMargins() const = 0;
    virtual void SetMargins(const VoRect& insets) = 0;
};
