#pragma once

#include <map>

#include "host/objectmodel/CVoUnknown.h"
#include "host/placing/Links.h"

/// The stand-in links no content itself: a document has the links that are entered here, neither saved nor undone.
class LinkRecorder final : public CVoUnknown<ILinkManager> {
public:
    using CVoUnknown::CVoUnknown;

    UIDList GetLinksOf(UID object) const override;
    InterfacePtr<ILinkResource> QueryResource(const ILink* link) const override;

    /// The object of each link.
    std::map<UID, UID> links;
};
