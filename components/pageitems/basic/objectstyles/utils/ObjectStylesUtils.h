/*
 * Gathers the shared operations on object styles behind one interface: moving attributes between
 * styles, targets, page items and workspace defaults, comparing them, and building commands. The
 * class adds no data members and its methods are const, so what they work on arrives as arguments.
 * A target is the usual carrier: the swatch upkeep fills one from a style here, alters it, finds
 * the workspace here too, and hands both to the facade for the edit.
 */
#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

// Each method overrides one of IObjectStylesUtils, so a signature changed here alone does not
// compile; change the interface with it. Being const says nothing about the arguments: targets,
// workspaces and styles can still be modified through them.
class ObjectStylesUtils final : public CVoUnknown<IObjectStylesUtils> {
public:
    using CVoUnknown::CVoUnknown;

    // ObjectStylesUtilsHandlers.cpp
    void FillTargetFromModel(IVoUnknown* model, IVoUnknown* target, IVoUnknown* workspace,
                             bool enableAll) const override;
    void ApplyStyleAttrsToDefaults(IVoUnknown* target, IVoUnknown* workspace,
                                   const std::vector<CategoryID>& clearCategories) const override;
    // A UIDList carries one database for its items, so items from two databases need two calls.
    void ApplyStyleAttrsToItems(const UIDList& items, IVoUnknown* target, IVoUnknown* workspace,
                                const std::vector<CategoryID>& clearCategories) const override;
    // The swatch upkeep calls this on a newly created target with kInvalidUID as the fallback, and
    // applies its own attributes after it returns. Keep that order in new callers.
    void FillTargetFromStyle(const UIDRef& style, IVoUnknown* target, UID fallback) const override;
    // Runs the other way from FillTargetFromStyle, with the style as destination. The swatch
    // upkeep saves through the facade's EditObjectStyle instead, so that items and based-on styles
    // follow.
    void StoreTargetInStyle(const UIDRef& style, IVoUnknown* source, CopyMode mode) const override;
    // A bare UID has no database of its own, so each style must be paired with its own workspace;
    // crossed pairs still compile.
    void CopyStyleAttrsAcrossWorkspaces(IVoUnknown* sourceWorkspace, UID sourceStyle, IVoUnknown* targetWorkspace,
                                        UID targetStyle) const override;
    void AddMissingStyleAttrs(IVoUnknown* sourceStyle, IVoUnknown* targetWorkspace, UID targetStyle) const override;
    void FillTargetWithGraphicFrameDefaults(IVoUnknown* workspace, IVoUnknown* target, bool isRootStyle) const override;
    void FillTargetWithTextFrameDefaults(IVoUnknown* workspace, IVoUnknown* target) const override;
    void FillTargetWithFrameGridDefaults(IVoUnknown* workspace, IVoUnknown* target) const override;
    // The categories come as a pointer here, where the apply methods take a reference, so null can
    // be passed and has to be reckoned with.
    bool HasOverrides(IVoUnknown* model, IVoUnknown* workspace, IVoUnknown* style,
                      const std::vector<CategoryID>* categories) const override;
    // Gives two results: the returned map, and the names written through the non-const reference.
    CategoryAttrMap GetStyleDescription(IVoUnknown* model, IVoUnknown* workspace, UID style, CategoryNameMap& names,
                                        const std::vector<CategoryID>* categories) const override;
    bool SelectionHasOverrides(IVoUnknown* model, IVoUnknown* suiteTarget,
                               const std::vector<CategoryID>* categories) const override;
    // Four neighbouring parameters share one type, so the compiler does not notice swapped
    // arguments.
    void FillTargetForApply(IVoUnknown* fill, IVoUnknown* apply, IVoUnknown* old, IVoUnknown* workspace,
                            bool ignoreOld) const override;
    void EnableAllCategories(IVoUnknown* target) const override;
    void CopyCategoriesFromStyle(const UIDRef& style, IVoUnknown* target) const override;
    void RemoveUnsupportedAttrs(const UIDRef& style) const override;
    std::vector<CategoryID> GetAllAttrCategories() const override;
    std::vector<VoIID> GetAllHandlerAttrClasses(IVoUnknown* anyBoss) const override;
    std::vector<CategoryID> GetAllTextDefaultsCategories() const override;
    std::vector<CategoryID> GetAllGraphicDefaultsCategories() const override;
    // The result can be empty, so test it before use.
    InterfacePtr<IObjStylesAttrHandler> QueryHandlerByClass(ClassID handlerClass) const override;
    void NotifyHandlersAfterApply(const UIDList& items, IVoUnknown* target, IVoUnknown* workspace,
                                  const std::vector<CategoryID>& clearCategories) const override;

    // ObjectStylesUtilsDefaults.cpp
    VoString GetUniqueDuplicateName(IVoUnknown* workspace, const VoString& name) const override;
    InterfacePtr<ICommand> CreateApplyStyleToDefaultsCmd(IVoUnknown* workspace, const VoString& styleName,
                                                         bool applyAttributes, IVoUnknown* target,
                                                         const std::vector<CategoryID>& categories) const override;
    // Takes a flag where its twin takes an explicit category list.
    InterfacePtr<ICommand> CreateApplyStyleToDefaultsCmdFromTarget(IVoUnknown* workspace, const VoString& styleName,
                                                                   bool applyAttributes, IVoUnknown* target,
                                                                   bool useTargetCategories) const override;
    InterfacePtr<ICommand> CreateChangeDefaultTextFrameStyleCmd(IVoUnknown* workspace, const VoString& styleName,
                                                                bool applyAttributes, IVoUnknown* target,
                                                                const std::vector<CategoryID>& categories,
                                                                bool frameGrid) const override;
    InterfacePtr<ICommand> CreateChangeDefaultTextFrameStyleCmdFromTarget(IVoUnknown* workspace,
                                                                          const VoString& styleName,
                                                                          bool applyAttributes, IVoUnknown* target,
                                                                          bool useTargetCategories,
                                                                          bool frameGrid) const override;
    InterfacePtr<ICommand> CreateChangeDefaultFrameGridStyleCmd(IVoUnknown* workspace, const VoString& styleName,
                                                                bool applyAttributes, IVoUnknown* target,
                                                                const std::vector<CategoryID>& categories,
                                                                bool frameGrid) const override;
    // The last two parameters are both bool, so a swapped pair goes unnoticed.
    InterfacePtr<ICommand> CreateChangeDefaultFrameGridStyleCmdFromTarget(IVoUnknown* workspace,
                                                                          const VoString& styleName,
                                                                          bool applyAttributes, IVoUnknown* target,
                                                                          bool useTargetCategories,
                                                                          bool frameGrid) const override;
    bool AnyItemHasObjectStyle(IVoUnknown* workspace, const UIDList& items) const override;
    // The style comes first and its would-be parent second; swapped, the call asks the opposite
    // question.
    bool CanBeBasedOn(IVoUnknown* workspace, UID style, UID candidate) const override;
    // Serves callers that hold nothing but a database, such as the swatch handler, whose reference
    // source brings no workspace.
    InterfacePtr<IWorkspace> QueryWorkspaceOfDataBase(IDataBase* database) const override;
    void BroadcastStyleChange(const UIDList& styles, ICommand* changedBy, ClassID change,
                              LazyData details) const override;
    void BroadcastStyleGroupChange(const UIDList& stylesOrGroups, ICommand* changedBy, ClassID change,
                                   LazyData details) const override;
    bool IsBuiltInStyleName(const VoString& name) const override;
    void UpdateDefaultStylesParaStyle(IVoUnknown* workspace) const override;
    // The style is an output parameter, so look at the returned bool before relying on it.
    bool GetAppliedStyleWithCategory(const UIDRef& item, CategoryID category, UIDRef& style) const override;

    // ObjectStylesUtilsText.cpp
    void ConvertToDisplayUnits(double points, bool horizontal, IVoUnknown* target, VoString& text) const override;
    // The UIDRef brings its own database, so no workspace is passed.
    bool IsItemTextAttrOverridden(const UIDRef& item, CategoryID category) const override;
};
