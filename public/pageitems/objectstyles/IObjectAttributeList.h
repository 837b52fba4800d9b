#pragma once

#include "host/attributes/AttributeBossList.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

/// On an object style, once for each family of attributes: query it by the family's ID, such as
/// `IID_IGFXOBJECTATTRIBUTELIST`.
class IObjectAttributeList : public IVoUnknown {
public:
    virtual const AttributeBossList& GetAttributeBossList() const = 0;
};
