#pragma once

#include <vector>

#include "host/commands/ICommand.h"
#include "host/database/UIDList.h"
#include "host/notify/LazyNotificationData.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"

class IWorkspace;

/// Moves attributes between object styles, attribute targets (`kObjectStyleAttrTargetBoss`), page items and the
/// defaults by walking the attribute handlers in the registry's order; and the defaults, names and comparisons of
/// styles. Holds nothing. Every operation that changes a target's or a style's attributes ends by invalidating its
/// description cache, or by copying that of the object whose content it took whole.
///
/// Terms are those of `IObjStylesAttrHandler`. A style named by `UIDRef` lies in that database; one named by UID, in
/// the workspace's database. Of the category lists that a test takes, nil restricts nothing and an empty one leaves
/// nothing; clear categories are those whose overrides an apply does not keep.
class IObjectStylesUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTSTYLESUTILS;
    using CopyMode = IObjStylesAttrHandler::CopyMode;

    /// Fills the target from the model. With `enableAll`, the target enables every category but those of paragraph
    /// style, frame fitting and flexible layout.
    virtual void FillTargetFromModel(IVoUnknown* model, IVoUnknown* target, IVoUnknown* workspace,
                                     bool enableAll) const = 0;
    /// Every handler writes the target into the workspace's defaults; the apply list plays no part.
    virtual void ApplyStyleAttrsToDefaults(IVoUnknown* target, IVoUnknown* workspace,
                                           const std::vector<CategoryID>& clearCategories) const = 0;
    /// The handlers with a category in the target's apply list write the target onto the items, the frame-fitting
    /// handler last and always. An error from a handler's commands stops the others, but not the fitting.
    virtual void ApplyStyleAttrsToItems(const UIDList& items, IVoUnknown* target, IVoUnknown* workspace,
                                        const std::vector<CategoryID>& clearCategories) const = 0;
    /// Gives the target the style's enabled categories and attributes, and every handler's categories to apply. A
    /// `fallback` style fills, from its own values, the categories that the style does not enable, which the target
    /// then enables too.
    virtual void FillTargetFromStyle(const UIDRef& style, IVoUnknown* target, UID fallback) const = 0;
    /// Gives the style the source's enabled categories, and every handler stores its attributes.
    virtual void StoreTargetInStyle(const UIDRef& style, IVoUnknown* source, CopyMode mode) const = 0;
    /// The target style takes the source style's categories and attributes, across documents too.
    virtual void CopyStyleAttrsAcrossWorkspaces(IVoUnknown* sourceWorkspace, UID sourceStyle,
                                                IVoUnknown* targetWorkspace, UID targetStyle) const = 0;
    /// The target style takes what the source style has and it lacks.
    virtual void AddMissingStyleAttrs(IVoUnknown* sourceStyle, IVoUnknown* targetWorkspace, UID targetStyle) const = 0;
    /// The attributes of "[None]" with `isRootStyle`, else of "[Normal Graphics Frame]".
    virtual void FillTargetWithGraphicFrameDefaults(IVoUnknown* workspace, IVoUnknown* target,
                                                    bool isRootStyle) const = 0;
    virtual void FillTargetWithTextFrameDefaults(IVoUnknown* workspace, IVoUnknown* target) const = 0;
    virtual void FillTargetWithFrameGridDefaults(IVoUnknown* workspace, IVoUnknown* target) const = 0;

    /// For old callers only, and reported: a copy name unique in the root group.
    virtual VoString GetUniqueDuplicateName(IVoUnknown* workspace, const VoString& name) const = 0;
    /// Unprocessed commands that make the named style a default of the workspace, and with `applyAttributes` give the
    /// defaults the target's attributes. The `FromTarget` forms take the target's enabled categories, or none.
    virtual InterfacePtr<ICommand> CreateApplyStyleToDefaultsCmd(IVoUnknown* workspace, const VoString& styleName,
                                                                 bool applyAttributes, IVoUnknown* target,
                                                                 const std::vector<CategoryID>& categories) const = 0;
    virtual InterfacePtr<ICommand> CreateApplyStyleToDefaultsCmdFromTarget(IVoUnknown* workspace,
                                                                           const VoString& styleName,
                                                                           bool applyAttributes, IVoUnknown* target,
                                                                           bool useTargetCategories) const = 0;
    virtual InterfacePtr<ICommand> CreateChangeDefaultTextFrameStyleCmd(IVoUnknown* workspace,
                                                                        const VoString& styleName, bool applyAttributes,
                                                                        IVoUnknown* target,
                                                                        const std::vector<CategoryID>& categories,
                                                                        bool frameGrid) const = 0;
    virtual InterfacePtr<ICommand> CreateChangeDefaultTextFrameStyleCmdFromTarget(
        IVoUnknown* workspace, const VoString& styleName, bool applyAttributes, IVoUnknown* target,
        bool useTargetCategories, bool frameGrid) const = 0;
    /// Reports unless `frameGrid`.
    virtual InterfacePtr<ICommand> CreateChangeDefaultFrameGridStyleCmd(IVoUnknown* workspace,
                                                                        const VoString& styleName, bool applyAttributes,
                                                                        IVoUnknown* target,
                                                                        const std::vector<CategoryID>& categories,
                                                                        bool frameGrid) const = 0;
    virtual InterfacePtr<ICommand> CreateChangeDefaultFrameGridStyleCmdFromTarget(
        IVoUnknown* workspace, const VoString& styleName, bool applyAttributes, IVoUnknown* target,
        bool useTargetCategories, bool frameGrid) const = 0;

    /// Stops at the first handler that finds an override.
    virtual bool HasOverrides(IVoUnknown* model, IVoUnknown* workspace, IVoUnknown* style,
                              const std::vector<CategoryID>* categories) const = 0;
    /// The model's overrides of the style in words; appends the category names to `names`.
    virtual CategoryAttrMap GetStyleDescription(IVoUnknown* model, IVoUnknown* workspace, UID style,
                                                CategoryNameMap& names,
                                                const std::vector<CategoryID>* categories) const = 0;
    /// True unless the selection shows exactly one style; else whether some handler finds it mixed.
    virtual bool SelectionHasOverrides(IVoUnknown* model, IVoUnknown* suiteTarget,
                                       const std::vector<CategoryID>* categories) const = 0;
    /// Makes `fill` follow the change from `old` to `apply`, except where it overrides `old`.
    virtual void FillTargetForApply(IVoUnknown* fill, IVoUnknown* apply, IVoUnknown* old, IVoUnknown* workspace,
                                    bool ignoreOld) const = 0;
    virtual void EnableAllCategories(IVoUnknown* target) const = 0;
    /// The target enables what the style enables; no handler is asked.
    virtual void CopyCategoriesFromStyle(const UIDRef& style, IVoUnknown* target) const = 0;
    /// Whether one item carries a style other than the root style.
    virtual bool AnyItemHasObjectStyle(IVoUnknown* workspace, const UIDList& items) const = 0;
    /// False when `candidate` is `style` or inherits from it, and for a broken chain.
    virtual bool CanBeBasedOn(IVoUnknown* workspace, UID style, UID candidate) const = 0;
    /// The workspace of a document's database, or the session's; nil for a database that is not valid.
    virtual InterfacePtr<IWorkspace> QueryWorkspaceOfDataBase(IDataBase* database) const = 0;
    /// Every handler removes from the style what it does not support.
    virtual void RemoveUnsupportedAttrs(const UIDRef& style) const = 0;
    /// The categories of every handler, in registry order; repeats stay.
    virtual std::vector<CategoryID> GetAllAttrCategories() const = 0;
    /// The interfaces whose changes can change some handler's values. `anyBoss` plays no part.
    virtual std::vector<VoIID> GetAllHandlerAttrClasses(IVoUnknown* anyBoss) const = 0;
    /// On the workspace, and on the document when there is one, with the protocol of `IObjectStyleInfo`.
    virtual void BroadcastStyleChange(const UIDList& styles, ICommand* changedBy, ClassID change,
                                      LazyData details) const = 0;
    /// The same with the protocol of the group manager; a change of 0 is the class of `changedBy`.
    virtual void BroadcastStyleGroupChange(const UIDList& stylesOrGroups, ICommand* changedBy, ClassID change,
                                           LazyData details) const = 0;
    virtual std::vector<CategoryID> GetAllTextDefaultsCategories() const = 0;
    virtual std::vector<CategoryID> GetAllGraphicDefaultsCategories() const = 0;
    /// "[None]", "[Normal Graphics Frame]", "[Normal Text Frame]" or "[Normal Grid]"; translated for a translated name.
    virtual bool IsBuiltInStyleName(const VoString& name) const = 0;
    /// `points` in the units of the target's measurement preferences: horizontal ones with `horizontal`.
    virtual void ConvertToDisplayUnits(double points, bool horizontal, IVoUnknown* target, VoString& text) const = 0;
    /// Gives the root and the default styles the paragraph styles of an older document.
    virtual void UpdateDefaultStylesParaStyle(IVoUnknown* workspace) const = 0;
    /// `style` is the item's applied style, or names nothing; answers whether that style enables the category.
    virtual bool GetAppliedStyleWithCategory(const UIDRef& item, CategoryID category, UIDRef& style) const = 0;
    /// Nil, reported, when no handler lives in a boss of that class.
    virtual InterfacePtr<IObjStylesAttrHandler> QueryHandlerByClass(ClassID handlerClass) const = 0;
    /// Whether the item's text-frame settings of the category equal those of its style.
    virtual bool IsItemTextAttrOverridden(const UIDRef& item, CategoryID category) const = 0;
    /// Every handler's second pass after an apply; nothing for no items.
    virtual void NotifyHandlersAfterApply(const UIDList& items, IVoUnknown* target, IVoUnknown* workspace,
                                          const std::vector<CategoryID>& clearCategories) const = 0;
};
