/*
 * Answers from a map which links an object has, and lets the link facade take entries out of that
 * same map.
 */
#include "placing/LinkRecorder.h"

#include "objectmodel/HostImplementation.h"

UIDList LinkRecorder::GetLinksOf(UID object) const {
    UIDList found(GetDataBase(this));
    // Keyed by link, so finding those of an object takes a pass over all the entries.
    for (const auto& [link, linked] : links) {
        if (linked == object) found.Append(link);
    }
    return found;
}

InterfacePtr<ILinkResource> LinkRecorder::QueryResource(const ILink* link) const {
    return link ? Query<ILinkResource>(GetDataBase(this), link->GetResourceUID()) : nullptr;
}

namespace {

class LinkFacade final : public CVoUnknown<ILinkFacade> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode DeleteLinks(const UIDList& links) override {
        // A link without an entry is passed over, and the call still succeeds.
        for (const UID link : links.UIDs()) Sibling<LinkRecorder>()->links.erase(link);
        return kSuccess;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(LinkRecorder);
DEFINE_HOST_IMPLEMENTATION(LinkFacade);
