#pragma once

#include <functional>

#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/ISelectionExtension.h"
#include "host/styles/IStyleGroupHierarchy.h"
#include "host/styles/IStyleGroupManager.h"
#include "pageitems/basic/selection/LayoutSuite.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesSuite.h"

/// What the style dialog keeps of the style it edits.
struct MyObjStyleDialogLockStateObj final : ObjStyleDialogLockStateObj {
    MyObjStyleDialogLockStateObj(IDataBase* database, UID style) : database(database), style(style) {}

    bool locked = false;
    IDataBase* database;  ///< Not owned.
    UID style;
};

/// The object-style suite of one kind of selection. The kinds differ in their workspace, in what they apply a style
/// to, and in the selection cache beside them; everything else is here.
///
/// The style list is the styles among the root group's descendants, in the tree's order; groups are not in it.
class CObjectStylesSuite : public ConcreteSuite<IObjectStylesSuite> {
public:
    using ConcreteSuite::ConcreteSuite;

    void GetAppliedObjectStyleNames(std::vector<VoString>& names) const override;
    InterfacePtr<IVoUnknown> CreateTargetFromStyle(const VoString& styleName) const override;

    ErrorCode NewObjectStyleFromSelection(VoString name, VoString* createdName, UID parentGroup,
                                          int32_t position) override;
    ErrorCode NewObjectStyle(IObjectStyleInfo* info, IVoUnknown* attributeTarget, UID parentGroup,
                             int32_t position) override;
    ErrorCode ApplyObjectStyle(VoString styleName, bool useDefaultStyle, bool ignoreCategoryPreference,
                               bool resetUndefinedCategories, bool spare) override;
    ErrorCode ClearObjectStyleOverrides() override;
    bool CanClearAttributesNotDefinedInStyle() const override;
    ErrorCode ClearAttributesNotDefinedInStyle() override;
    bool HasObjectStyleTarget() const override;
    bool CanModifyObjectStyles(const std::vector<VoString>& names) const override;
    bool CanDeleteObjectStyles(const std::vector<VoString>& names) const override;
    ErrorCode DeleteObjectStyles(const std::vector<VoString>& names, const VoString& replacementName,
                                 bool preserveFormatting) override;
    ErrorCode SortObjectStyles() override;
    ErrorCode LoadObjectStyles(int32_t loadOption, const FvFile& file, const StyleLoadMaps& maps) override;
    ErrorCode ExportObjectStyles(const FvFile& file, const std::vector<VoString>& names) override;
    ErrorCode ImportObjectStyles(const FvFile& file) override;
    ErrorCode ResaveObjectStyleAt(int32_t index, const UIDList& items) override;
    ErrorCode CopyStyleAttributesToObjectStyles(const std::vector<VoString>& names, VoString sourceName) override;
    bool CanRedefineObjectStyle() const override;
    bool HasObjectStyleOverrides() const override;
    ErrorCode RedefineObjectStyle() override;
    ErrorCode SetDefaultTextFrameStyle(const VoString& name) override;
    VoString GetDefaultTextFrameStyleName() const override;
    ErrorCode SetDefaultGraphicFrameStyle(const VoString& name) override;
    VoString GetDefaultGraphicFrameStyleName() const override;
    ErrorCode SetDefaultFrameGridStyle(const VoString& name) override;
    VoString GetDefaultFrameGridStyleName() const override;
    ErrorCode DuplicateObjectStyles(const std::vector<VoString>& names, std::vector<VoString>* createdNames) override;
    bool CanMoveObjectStyles(const std::vector<VoString>& names, int32_t position) const override;
    ErrorCode MoveObjectStyles(const std::vector<VoString>& names, int32_t position) override;
    VoString GetObjectStyleName(int32_t index) const override;
    int32_t GetObjectStyleIndex(const VoString& name) const override;
    int32_t GetObjectStyleCount() const override;
    VoString GetUniqueDuplicateName(IStyleGroupHierarchy* parentGroup, const VoString& name) const override;
    void GetUniqueNewObjectStyleName(IStyleGroupHierarchy* parentGroup, VoString& name) const override;
    ErrorCode SetAllUsedStyles(std::vector<VoString>& names) override;
    bool CanBeBasedOnStyle(const VoString& name, const VoString& candidateName) const override;
    InterfacePtr<IVoUnknown> CreateTargetFromSelection() const override;
    bool HasOverridesAgainstStyle(UID style) const override;
    bool HasOverridesAgainstStyleName(const VoString& name) const override;
    VoString GetBasedOnStyleName(const VoString& name) const override;
    VirtualKey GetObjectStyleShortcut(const VoString& name, int16_t* modifiers) const override;
    CategoryAttrMap GetOverriddenAttributes() const override;
    CategoryNameMap GetOverriddenCategories() const override;
    bool SelectionUsesNormalGridStyle() const override { return false; }
    bool IsSelectionMixed() const override;
    std::unique_ptr<ObjStyleDialogLockStateObj> QueryDialogLockState(const VoString& name) const override;

    // What the selection extension passes on.
    void InvalidateSelectionCache(SuiteBroadcast* broadcast = nullptr, ClassID message = {}) const;
    void SelectionAttributeChanged(SuiteBroadcast* broadcast, ClassID message, const Notification& change) const;
    std::vector<VoIID> CreateObservedProtocolList() const;
    void SelectionChanged(SuiteBroadcast* broadcast, ClassID message) { InvalidateSelectionCache(broadcast, message); }
    void HandleSuiteMessage(ClassID /*message*/) {}
    void Startup() {}
    void Shutdown() { InvalidateSelectionCache(); }

    /// The workspace whose styles the suite works on: the document's, or the session's for its defaults.
    virtual InterfacePtr<IWorkspace> QueryWorkspace() const = 0;
    /// What the suite stands for, to be handed to others: the layout suite's a new target of its items.
    virtual InterfacePtr<IVoUnknown> QueryTargetBoss() const = 0;
    /// Applies the named style to whatever the selection stands for.
    virtual ErrorCode ApplyObjectStyleToTarget(const VoString& styleName, bool useDefaultStyle,
                                               const std::vector<CategoryID>& categories, bool resetUndefinedCategories,
                                               bool spare) = 0;

protected:
    InterfacePtr<IStyleGroupManager> QueryStyles() const;
    InterfacePtr<IObjectStylesSelectionCache> QueryCache() const;
    /// `kInvalidUID` when no style has that name.
    UID FindStyleUID(const VoString& name) const;
    /// `kInvalidUID` outside the style list.
    UID GetStyleUIDAtIndex(int32_t index) const;
    /// The parent group for a new style, the root group for `kInvalidUID`; `kInvalidUID` when there is none.
    UID ParentGroupOf(UID parentGroup) const;
    /// A new attribute target; nil, reported, when the host makes none.
    static InterfacePtr<IVoUnknown> NewTarget();
    /// Gives `info` the based-on style that its transient string names. False, reported, for a name of no style or
    /// one that cannot be `style`'s based-on style.
    bool RebaseOnTransientStyle(IObjectStyleInfo& info, UID style) const;
    std::vector<VoString> AppliedNames() const;
    /// The categories that the root style enables and `style` does not.
    std::vector<CategoryID> CategoriesUndefinedBy(UID style) const;
    /// Walks the style list until `visit` answers false.
    void ForEachStyle(const std::function<bool(UID)>& visit) const;
};

/// What the object-style facade answers; 1 while nobody supplies it.
template <class Call>
ErrorCode ThroughFacade(Call call) {
    const Utils<Facade::IObjectStylesFacade> facade;
    return facade ? call(*facade) : kFailure;
}

/// The full path of a style of that database; empty when it has no place in a tree.
VoString FullStyleName(IDataBase* database, UID style);
