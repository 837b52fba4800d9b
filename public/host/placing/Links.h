#pragma once

#include <optional>

#include "host/database/UIDList.h"
#include "host/placing/PlacingIDs.h"
#include "host/values/ErrorCode.h"
#include "host/values/VoString.h"

/// The source of linked content.
class ILinkResource : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILINKRESOURCE;

    virtual VoString GetLocation() const = 0;

    /// None for a resource that lies outside the document.
    virtual std::optional<std::vector<uint8_t>> ReadEmbeddedData() const { return std::nullopt; }
};

/// Ties an object to a resource of the same database.
class ILink : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILINK;

    virtual UID GetResourceUID() const = 0;
};

/// On a document.
class ILinkManager : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILINKMANAGER;

    virtual UIDList GetLinksOf(UID object) const = 0;
    /// Nil for nil.
    virtual InterfacePtr<ILinkResource> QueryResource(const ILink* link) const = 0;
};

/// On a document.
class ILinkFacade : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILINKFACADE;

    virtual ErrorCode DeleteLinks(const UIDList& links) = 0;
};
