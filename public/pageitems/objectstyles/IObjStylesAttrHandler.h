#pragma once

#include <vector>

#include "host/database/UIDList.h"
#include "host/objectmodel/Services.h"
#include "pageitems/objectstyles/CategoryMaps.h"

/// A provider of `kObjStylesAttrHandlerService`: it knows one family of the attributes of object styles, made of one
/// or more categories, and does its share of every style operation that touches attributes.
///
/// A target is a style (`kObjectStyleBoss`) or an attribute target (`kObjectStyleAttrTargetBoss`); a model is a
/// selection or a page item, whose current attributes are read; a workspace is that of a document or of the session.
/// Clear categories are those whose differences from the style applied before are not kept. Of the category lists that
/// a test takes, nil restricts nothing and an empty one leaves nothing.
class IObjStylesAttrHandler : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJSTYLESATTRHANDLER;

    /// How a copy between a style and a target chooses the handler's attributes.
    enum class CopyMode : int32_t {
        kReplaceAll = 0,           ///< Clears the destination's attributes, then copies all.
        kSourceEnabled = 1,        ///< Those whose category the source enables.
        kDestinationDisabled = 2,  ///< Those whose category the destination does not enable.
    };

    /// Replaces the target's attributes of the handler with the model's current values.
    virtual void FillStyleAttrsFromModel(IVoUnknown* model, IVoUnknown* target, IVoUnknown* workspace) = 0;
    /// Writes the target's attributes into the workspace's defaults, what new items get.
    virtual void SetStyleAttrsInDefaultSelection(IVoUnknown* target, IVoUnknown* workspace,
                                                 const std::vector<CategoryID>& clearCategories) = 0;
    /// Writes the target's attributes onto the items, by undoable commands.
    virtual void SetStyleAttrsInUIDList(const UIDList& items, IVoUnknown* target, IVoUnknown* workspace,
                                        const std::vector<CategoryID>& clearCategories) = 0;
    /// The target's attributes of "[None]" with `isRootStyle`, else of "[Normal Graphics Frame]".
    virtual void SetGraphicFrameDefaults(IVoUnknown* target, IVoUnknown* workspace, bool isRootStyle) = 0;
    /// The target's attributes of "[Normal Text Frame]".
    virtual void SetTextFrameDefaults(IVoUnknown* target, IVoUnknown* workspace) = 0;
    /// The target's attributes of "[Normal Grid]".
    virtual void SetFrameGridDefaults(IVoUnknown* target, IVoUnknown* workspace) = 0;
    /// Makes `fill` follow a change from `old` to `apply`, except where `fill` differs from `old`; with `ignoreOld` it
    /// takes `apply`'s values.
    virtual void FillStyleAttrsForApply(IVoUnknown* fill, IVoUnknown* apply, IVoUnknown* old, bool ignoreOld) = 0;
    virtual void CopyStyleAttrsToTarget(const UIDRef& style, IVoUnknown* target, CopyMode mode) = 0;
    /// The reverse copy: the source is the target, the destination the style.
    virtual void CopyTargetAttrsToStyle(const UIDRef& style, IVoUnknown* source, CopyMode mode) = 0;
    /// Replaces the target style's attributes of the handler with the source style's, across documents too.
    virtual void CopyStyleAttrsToStyle(IVoUnknown* sourceWorkspace, UID sourceStyle, IVoUnknown* targetWorkspace,
                                       UID targetStyle) = 0;
    /// Adds what the source has and the target style lacks; the target's values stay.
    virtual void AddMissingStyleAttrs(IVoUnknown* sourceStyle, IVoUnknown* targetWorkspace, UID targetStyle) = 0;
    /// Whether the model differs from the style in one of the handler's attributes of `categories`.
    virtual bool HasOverrides(IVoUnknown* model, IVoUnknown* workspace, IVoUnknown* style,
                              const std::vector<CategoryID>* categories) = 0;
    /// Whether the selection holds several values of one of the handler's attributes of `categories`.
    virtual bool IsSelectionMixed(IVoUnknown* model, IVoUnknown* suiteTarget,
                                  const std::vector<CategoryID>* categories) = 0;
    /// Enables all of the handler's categories in the target.
    virtual void AddAcceptedCategories(IVoUnknown* target) = 0;
    /// In the handler's order; the list lives as long as the handler and never changes.
    virtual const std::vector<CategoryID>& GetAcceptedAttrCategories() const = 0;
    /// The model's differences from the style in words, with their category names in `names`: the graphic family adds
    /// those it lacks to what `names` holds, every other handler empties it first.
    virtual CategoryAttrMap GetOverridesDescription(IVoUnknown* model, IVoUnknown* workspace, IVoUnknown* style,
                                                    const std::vector<CategoryID>* categories,
                                                    CategoryNameMap& names) = 0;
    /// The style's values in words, by category, with the category names in `names`, which is emptied first.
    virtual CategoryAttrMap GetStyleDescription(IVoUnknown* style, IVoUnknown* workspace, CategoryNameMap& names) = 0;
    /// The interfaces of items, stories and workspaces whose changes can change the handler's values.
    virtual std::vector<VoIID> GetAttrDataIIDs() const = 0;
    /// After a copy between documents: points the target style's UID-valued attributes at objects of its document.
    virtual void ConvertUIDAttrs(IDataBase* targetDataBase, IVoUnknown* targetStyle, IVoUnknown* targetWorkspace,
                                 IDataBase* sourceDataBase) = 0;
    /// Removes from the style every attribute class that the handler does not support.
    virtual void RemoveForeignAttrs(const UIDRef& style) = 0;
    /// Those of the handler's categories that the text-frame and frame-grid defaults take.
    virtual std::vector<CategoryID> GetTextDefaultsCategories() const = 0;
    /// Those that the graphic defaults take.
    virtual std::vector<CategoryID> GetGraphicDefaultsCategories() const = 0;
    /// The category of one of the handler's attribute classes, and 0 for any other class; a handler that keeps no
    /// attribute classes leaves `category` as it is.
    virtual void GetAttrCategory(ClassID attributeClass, CategoryID& category) const = 0;
    /// A second pass once every handler has applied a style to the items.
    virtual void PostSetStyleAttrsInUIDList(const UIDList& items, IVoUnknown* target, IVoUnknown* workspace,
                                            const std::vector<CategoryID>& clearCategories) = 0;
};

/// The handler of fill, stroke and corners; nil when the session has none.
inline InterfacePtr<IObjStylesAttrHandler> QueryGraphicAttrHandler() {
    for (const auto& handler : QueryServices<IObjStylesAttrHandler>(kObjStylesAttrHandlerService)) {
        if (GetClass(handler) == kGfxObjStylesAttrsHandlerBoss) return handler;
    }
    return nullptr;
}
