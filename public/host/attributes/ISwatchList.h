#pragma once

#include <span>

#include "host/attributes/AttributeIDs.h"
#include "host/objectmodel/IVoUnknown.h"

/// On a workspace: its swatches, beginning with None and Black.
class ISwatchList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISWATCHLIST;

    virtual std::span<const UID> GetSwatches() const = 0;
    virtual UID GetNoneSwatchUID() const = 0;
    virtual UID GetBlackSwatchUID() const = 0;

    /// The list owns the swatch from now on.
    virtual void Add(UID swatch) = 0;

    /// Takes a swatch off the list without deleting it. False for None, for Black and for one that is not listed.
    virtual bool Remove(UID swatch) = 0;
};
