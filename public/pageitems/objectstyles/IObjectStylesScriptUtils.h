#pragma once

#include <vector>

#include "host/database/UIDRef.h"
#include "host/objectmodel/InterfacePtr.h"
#include "host/values/ErrorCode.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"

class IAnchoredObjectData;
class ICommand;
class IObjectExportOptions;
class IObjectStyleInfo;
class IScript;
class IScriptRequestData;
class IStandOffData;
class IStyleStoryOptions;
class ITextFrameOptionsData;

/// What script providers need of object styles.
///
/// Each `EditStyle` operation takes `style`, the script object of an object style, fills an attribute target from it,
/// puts the given settings into the target and edits the style with the target as one undoable edit; it returns the
/// edit's result. `request` gives the request's context.
class IObjectStylesScriptUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTSTYLESSCRIPTUTILS;

    /// Applies every attribute of `attributes` to the target's attribute list `listIID`. A stroke colour or weight
    /// that leaves a stroke without weight or without colour brings the other along. Nil attributes edit nothing, and
    /// answer `kSuccess`.
    virtual ErrorCode EditStyleGraphicAttributes(IScriptRequestData* request, IScript* style,
                                                 const AttributeBossList* attributes, VoIID listIID) = 0;

    virtual ErrorCode EditStyleTextFrameOptions(IScriptRequestData* request, IScript* style,
                                                const ITextFrameOptionsData* options) = 0;
    virtual ErrorCode EditStyleTextWrap(IScriptRequestData* request, IScript* style, const IStandOffData* wrap) = 0;

    /// The second text-wrap settings that `settings` carries, under `IID_ITEXTWRAPSETTINGS`.
    virtual ErrorCode EditStyleInterface370F(IScriptRequestData* request, IScript* style,
                                             const IVoUnknown* settings) = 0;
    virtual ErrorCode EditStyleStoryOptions(IScriptRequestData* request, IScript* style,
                                            const IStyleStoryOptions* options) = 0;

    /// The paragraph style that the style applies to its text; `kInvalidUID` for none.
    virtual ErrorCode EditStyleParagraphStyle(IScriptRequestData* request, IScript* style, UID paragraphStyle) = 0;

    /// `gridReference` is a boss whose `IID_INAMEDGRIDREF` holds the grid to take; none clears it.
    virtual ErrorCode EditStyleNamedGrid(IScriptRequestData* request, IScript* style,
                                         const IVoUnknown* gridReference) = 0;
    virtual ErrorCode EditStyleAnchoredObjectSettings(IScriptRequestData* request, IScript* style,
                                                      const IAnchoredObjectData* settings) = 0;

    /// The style's export options become a copy of `options`.
    virtual ErrorCode EditStyleExportOptions(IScriptRequestData* request, IScript* style,
                                             IObjectExportOptions* options) = 0;

    /// The attribute categories that a category-enable property of a style stands for; empty for other IDs.
    virtual void GetCategoriesOfScriptProperty(ScriptID property, std::vector<CategoryID>& categories) const = 0;

    /// The one category that an effect stands for on a transparency settings object of class `settingsClass`. Empty
    /// for other pairs, and when `settings` is nil or has no parent.
    virtual void GetCategoriesOfScriptPropertyEx(ScriptID effect, ScriptID settingsClass, IScript* settings,
                                                 IScriptRequestData& request,
                                                 std::vector<CategoryID>& categories) const = 0;

    /// The command that enables or disables the categories of the style, not yet processed and owned by the caller.
    /// Nil when that changes nothing.
    virtual InterfacePtr<ICommand> ApplyScriptCategoryState(const IVoUnknown* workspace, const IObjectStyleInfo* style,
                                                            const std::vector<CategoryID>& categories,
                                                            bool enable) const = 0;

    /// The attributes of `list`, borrowed, when the style enables the attribute's category. Nil otherwise, and when the
    /// style, the list or the handler is missing.
    virtual const AttributeBossList* HasCategoryAttribute(const UIDRef& style, ClassID attributeClass, VoIID listIID,
                                                          const IObjectAttributeList* list,
                                                          const IObjStylesAttrHandler* handler) const = 0;
};
