#include "host/styles/CStyleGroupHierarchy.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// The node of a style group, which has a name of its own and any number of children.
class StyleGroupHierarchy final : public CStyleGroupHierarchy {
public:
    using CStyleGroupHierarchy::CStyleGroupHierarchy;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StyleGroupHierarchy);
