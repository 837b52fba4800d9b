#pragma once

#include <memory>
#include <vector>

#include "host/database/UIDList.h"
#include "host/objectmodel/InterfacePtr.h"
#include "host/plugins/FvFile.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/ISelectivelyLoadStyleCmdData.h"
#include "host/values/ErrorCode.h"
#include "host/values/VoString.h"
#include "pageitems/objectstyles/CategoryMaps.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

class IObjectStyleInfo;
class IStyleGroupHierarchy;
class IWorkspace;

/// What the style options dialog holds of the style it edits; whoever receives one deletes it.
struct ObjStyleDialogLockStateObj {
    virtual ~ObjStyleDialogLockStateObj() = default;
};

/// On a selection, or on a workspace for the defaults: the object styles of what it stands for. On the abstract
/// selection it asks the concrete selections' suites and combines their answers; an action there is one undo step.
///
/// Names are full paths. An unknown name finds no style: queries answer false, -1, an empty name or nil, and actions
/// answer 1 (`kFailure`) and change nothing.
class IObjectStylesSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTSTYLESUITE;

    // Not in the host's slot order: the two reads that every caller starts from come first. Nothing reaches these by
    // slot, only by name, and every flag is a `bool`.

    /// The full paths of the styles applied to the selection, or to the defaults, from its cache.
    virtual void GetAppliedObjectStyleNames(std::vector<VoString>& names) const = 0;
    /// A new attribute target filled from the named style; nil for an unknown name.
    virtual InterfacePtr<IVoUnknown> CreateTargetFromStyle(const VoString& styleName) const = 0;

    virtual bool CanCreateObjectStyle() const = 0;
    /// A style from the selection, based on its one applied style or on the root style. An empty name takes the
    /// first unused "Object Style N". `createdName` receives the new style's full path.
    virtual ErrorCode NewObjectStyleFromSelection(VoString name, VoString* createdName, UID parentGroup,
                                                  int32_t position) = 0;
    /// A style from the record's name, shortcut and based-on style (its transient string names one, when not empty)
    /// and the target's attributes. 1 when either is nil.
    virtual ErrorCode NewObjectStyle(IObjectStyleInfo* info, IVoUnknown* attributeTarget, UID parentGroup,
                                     int32_t position) = 0;
    /// The named style takes the record and the target's attributes. A transient string in `info` re-bases it, and
    /// `info` keeps the new based-on style. 1 when either is nil.
    virtual ErrorCode EditObjectStyle(IObjectStyleInfo* info, IVoUnknown* attributeTarget, const VoString& styleName,
                                      int32_t creatorIDOffset) = 0;
    virtual bool CanApplyObjectStyle() const = 0;
    /// `useDefaultStyle` takes the default graphic-frame style in place of the name; `resetUndefinedCategories` lets
    /// the root style fill what the style leaves open. `spare` plays no part.
    virtual ErrorCode ApplyObjectStyle(VoString styleName, bool useDefaultStyle, bool ignoreCategoryPreference,
                                       bool resetUndefinedCategories, bool spare) = 0;
    /// Applies the one applied style again, so that the selection loses its overrides.
    virtual ErrorCode ClearObjectStyleOverrides() = 0;
    virtual bool CanClearAttributesNotDefinedInStyle() const = 0;
    /// The root style's values replace those of the categories that the one applied style does not enable.
    virtual ErrorCode ClearAttributesNotDefinedInStyle() = 0;
    virtual bool HasObjectStyleTarget() const = 0;
    /// Every name finds a style other than the root style; true for none.
    virtual bool CanModifyObjectStyles(const std::vector<VoString>& names) const = 0;
    /// As `CanModifyObjectStyles`, and no name is built in; false for none.
    virtual bool CanDeleteObjectStyles(const std::vector<VoString>& names) const = 0;
    /// The replacement flag is a `bool` by value, where the host's form points to one: a nil pointer meant false.
    virtual ErrorCode DeleteObjectStyles(const std::vector<VoString>& names, const VoString& replacementName,
                                         bool preserveFormatting) = 0;
    virtual ErrorCode SortObjectStyles() = 0;
    /// `loadOption` is also the global clash strategy.
    virtual ErrorCode LoadObjectStyles(int32_t loadOption, const FvFile& file, const StyleLoadMaps& maps) = 0;
    virtual ErrorCode ExportObjectStyles(const FvFile& file, const std::vector<VoString>& names) = 0;
    virtual ErrorCode ImportObjectStyles(const FvFile& file) = 0;
    /// The style at `index` of the style list stores itself again; 1 for an index outside the list.
    virtual ErrorCode ResaveObjectStyleAt(int32_t index, const UIDList& items) = 0;
    /// The named styles take the source style's attributes; one step. Unknown names are left out; the first failure
    /// is answered, and takes the step back.
    virtual ErrorCode CopyStyleAttributesToObjectStyles(const std::vector<VoString>& names, VoString sourceName) = 0;
    virtual bool CanRedefineObjectStyle() const = 0;
    virtual bool HasObjectStyleOverrides() const = 0;
    /// The one applied style takes the selection's attributes in its enabled categories.
    virtual ErrorCode RedefineObjectStyle() = 0;
    virtual ErrorCode SetDefaultTextFrameStyle(const VoString& name) = 0;
    virtual VoString GetDefaultTextFrameStyleName() const = 0;
    virtual ErrorCode SetDefaultGraphicFrameStyle(const VoString& name) = 0;
    virtual VoString GetDefaultGraphicFrameStyleName() const = 0;
    virtual ErrorCode SetDefaultFrameGridStyle(const VoString& name) = 0;
    virtual VoString GetDefaultFrameGridStyleName() const = 0;
    /// `createdNames` receives one name for each name.
    virtual ErrorCode DuplicateObjectStyles(const std::vector<VoString>& names,
                                            std::vector<VoString>* createdNames) = 0;
    /// Never before position 3 of the root group (-1, the end, is allowed), and no built-in style.
    virtual bool CanMoveObjectStyles(const std::vector<VoString>& names, int32_t position) const = 0;
    /// Into the root group; a position past its children is the end.
    virtual ErrorCode MoveObjectStyles(const std::vector<VoString>& names, int32_t position) = 0;
    /// The full path of the style at `index` of the style list (the root group's descendants that are styles, in
    /// order); empty outside it.
    virtual VoString GetObjectStyleName(int32_t index) const = 0;
    /// -1 for a name of no style.
    virtual int32_t GetObjectStyleIndex(const VoString& name) const = 0;
    virtual int32_t GetObjectStyleCount() const = 0;
    virtual VoString GetUniqueDuplicateName(IStyleGroupHierarchy* parentGroup, const VoString& name) const = 0;
    /// `name` becomes the first "Object Style N" that no child of `parentGroup` has. Its input plays no part.
    virtual void GetUniqueNewObjectStyleName(IStyleGroupHierarchy* parentGroup, VoString& name) const = 0;
    virtual bool CanBreakLinkToObjectStyle() const = 0;
    /// The items keep their attributes and take the root style.
    virtual ErrorCode BreakLinkToObjectStyle() = 0;
    /// `names` receives the full paths of the styles in use.
    virtual ErrorCode SetAllUsedStyles(std::vector<VoString>& names) = 0;
    /// Whether the style of `name` can be based on that of `candidateName` without a loop; false for unknown names.
    virtual bool CanBeBasedOnStyle(const VoString& name, const VoString& candidateName) const = 0;
    /// A new target filled from the selection, every category enabled but those of paragraph style, frame fitting
    /// and flexible layout.
    virtual InterfacePtr<IVoUnknown> CreateTargetFromSelection() const = 0;
    /// Whether the selection differs from the style; `kInvalidUID` asks against its applied style.
    virtual bool HasOverridesAgainstStyle(UID style) const = 0;
    virtual bool HasOverridesAgainstStyleName(const VoString& name) const = 0;
    /// "[None]" for a style based on the root style, and for an unknown name.
    virtual VoString GetBasedOnStyleName(const VoString& name) const = 0;
    /// The style's key, with its modifiers; no key for an unknown name.
    virtual VirtualKey GetObjectStyleShortcut(const VoString& name, int16_t* modifiers) const = 0;
    virtual CategoryAttrMap GetOverriddenAttributes() const = 0;
    virtual CategoryNameMap GetOverriddenCategories() const = 0;
    virtual bool SelectionUsesNormalGridStyle() const = 0;
    virtual bool IsSelectionMixed() const = 0;
    virtual std::unique_ptr<ObjStyleDialogLockStateObj> QueryDialogLockState(const VoString& name) const = 0;
};

/// Beside `IObjectStylesSuite`: what it knows of the selection's styles until that changes. The getters compute once
/// and answer from the cache until it is invalidated; a snapshot restored by undo or redo invalidates it.
class IObjectStylesSelectionCache : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTSTYLESSELECTIONCACHE;

    /// Forgets the names, styles and categories, to be found again at the next refresh.
    virtual void Invalidate() = 0;

    /// Mixed, or some attribute differs from the one applied style.
    virtual bool HasOverrides() = 0;
    virtual bool IsSelectionMixed() = 0;
    virtual bool CanClearAttributesNotDefinedInStyle() = 0;
    virtual const CategoryAttrMap& GetOverriddenAttributes() = 0;
    virtual const CategoryNameMap& GetOverriddenCategories() = 0;
    /// Each full path once, in selection order. Collecting them leaves the cache invalid.
    virtual std::vector<VoString> GetAppliedStyleNames() = 0;
    /// Those of the names collected so far, in their order.
    virtual std::vector<UID> GetAppliedStyleUIDs() = 0;
    virtual bool IsValid() const = 0;
    /// The same as `Invalidate`.
    virtual void Reset() = 0;

    // What the refresh asks; each kind of selection answers in its own way.
    virtual CategoryAttrMap ComputeOverrides(CategoryNameMap& overriddenCategories) = 0;
    virtual std::vector<VoString> CollectAppliedStyleNames() = 0;
    virtual bool ComputeCanClearAttributesNotDefinedInStyle() = 0;
    virtual bool ComputeIsSelectionMixed() = 0;
    /// Nil when the selection lies in no workspace.
    virtual InterfacePtr<IWorkspace> QueryWorkspace() const = 0;
    /// Removes what does not apply to this kind of selection.
    virtual void FilterApplicableCategories(std::vector<CategoryID>& categories) const = 0;
};
