#pragma once

#include "host/placing/Links.h"

/// A utility of a host that links content.
class ILinkUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILINKUTILS;

    /// The link that the item's content comes by, or none.
    virtual UID FindLink(const UIDRef& item) const = 0;
};

/// A provider of `kLinkInfoService`. Its class says which fact about a link it tells.
class ILinkInfoProvider : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILINKINFOPROVIDER;

    /// A translation key or plain text; empty when the fact is not known. `resource` may be nil.
    virtual VoString GetInfoText(const ILink& link, const ILinkResource* resource) const = 0;
};
