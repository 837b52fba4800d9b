#pragma once

#include "host/database/UIDRef.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"

/// What script providers need of object styles.
class IObjectStylesScriptUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTSTYLESSCRIPTUTILS;

    /// The attributes of `list`, borrowed, when the style enables the attribute's category. Nil otherwise, and when the
    /// style, the list or the handler is missing.
    virtual const AttributeBossList* HasCategoryAttribute(const UIDRef& style, ClassID attributeClass, VoIID listIID,
                                                          const IObjectAttributeList* list,
                                                          const IObjStylesAttrHandler* handler) const = 0;
};
