#pragma once

#include "host/objectmodel/Services.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

/// A provider of `kObjStylesAttrHandlerService`: it knows one family of the attributes of object styles.
class IObjStylesAttrHandler : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJSTYLESATTRHANDLER;

    /// None for a class that is not the handler's.
    virtual CategoryID GetAttrCategory(ClassID attributeClass) const = 0;
};

/// The handler of fill, stroke and corners; nil when the session has none.
inline InterfacePtr<IObjStylesAttrHandler> QueryGraphicAttrHandler() {
    for (const auto& handler : QueryServices<IObjStylesAttrHandler>(kObjStylesAttrHandlerService)) {
        if (GetClass(handler) == kGfxObjStylesAttrsHandlerBoss) return handler;
    }
    return nullptr;
}
