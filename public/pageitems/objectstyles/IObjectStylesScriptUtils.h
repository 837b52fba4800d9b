#pragma once

#include "host/database/UIDRef.h"
#include "host/values/ErrorCode.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"

class IObjectExportOptions;
class IScript;
class IScriptRequestData;

/// What script providers need of object styles.
class IObjectStylesScriptUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTSTYLESSCRIPTUTILS;

    /// The attributes of `list`, borrowed, when the style enables the attribute's category. Nil otherwise, and when the
    /// style, the list or the handler is missing.
    virtual const AttributeBossList* HasCategoryAttribute(const UIDRef& style, ClassID attributeClass, VoIID listIID,
                                                          const IObjectAttributeList* list,
                                                          const IObjStylesAttrHandler* handler) const = 0;

    /// Edits the style of the script object `style` so that its export options become a copy of `options`, as one
    /// undoable edit of the style, and returns the edit's result.
    virtual ErrorCode EditStyleExportOptions(IScriptRequestData* request, IScript* style,
                                             IObjectExportOptions* options) = 0;
};
