/*
 * Creates, edits, applies, moves and deletes a workspace's object styles on behalf of the
 * selection. Most operations gather what they need and pass it to the object-styles facade through
 * ThroughFacade, returning its answer. The exceptions are creating from the selection, which uses
 * the private facade, setting a default, which processes a command, and applying, which ends in
 * the virtual ApplyObjectStyleToTarget. Attributes travel in a target object that has to be
 * filled, from the selection or from a style, before it is handed on. The methods here store
 * nothing in the suite: workspace, style manager and applied names are queried afresh in each
 * call.
 */
#include "host/commands/CmdUtils.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IStyleExportTags.h"
#include "host/styles/IStyleScriptUtils.h"
#include "host/styles/StyleCmdData.h"
#include "host/styles/StyleIDs.h"
#include "pageitems/basic/objectstyles/suites/CObjectStylesSuite.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/IPrivateObjectStylesFacade.h"

namespace {

using StyleUtils = Utils<IObjectStylesUtils>;

/// Which default a style becomes.
enum class DefaultKind { kTextFrame, kGraphicFrame, kFrameGrid };

}  // namespace

bool CObjectStylesSuite::RebaseOnTransientStyle(IObjectStyleInfo& info, UID style) const {
    const VoString& basedOnName = info.GetTransientString();
    // No transient name means no request to change the parent, so the record keeps the based-on
    // style it has and the answer is still true.
    if (basedOnName.IsEmpty()) return true;
    const UID basedOn = FindStyleUID(basedOnName);
    // An unknown name would store no based-on style, and a descendant would close a loop.
    if (!Verify(basedOn != kInvalidUID, "basedOn != kInvalidUID")) return false;
    // A style that does not exist yet is passed as `kInvalidUID`; it has no descendants, so the
    // loop test is skipped for it.
    if (style != kInvalidUID && !Verify(StyleUtils()->CanBeBasedOn(QueryWorkspace(), style, basedOn), "CanBeBasedOn")) {
        return false;
    }
    // Written only after both checks have passed, so a false answer leaves the record as it was.
    info.SetBasedOn(basedOn);
    return true;
}

// Takes the root style's enabled categories and removes those that the style enables too. If the
// root enables A, B and C and the style enables B and D, the result is A and C; D never appears
// because the root does not have it. Without a category list on the style, all of the root's
// categories come back; without one on the root, none do.
std::vector<CategoryID> CObjectStylesSuite::CategoriesUndefinedBy(UID style) const {
    const auto styles = QueryStyles();
    if (!styles) return {};
    IDataBase* database = GetDataBase(QueryWorkspace());
    const auto rootEnabled = QueryEnabledCategories(Query<IVoUnknown>(database, styles->GetRootStyleUID()));
    const auto enabled = QueryEnabledCategories(Query<IVoUnknown>(database, style));
    std::vector<CategoryID> categories = rootEnabled ? rootEnabled->GetCategories() : std::vector<CategoryID>();
    if (enabled) std::erase_if(categories, [&](CategoryID category) { return enabled->HasCategory(category); });
    return categories;
}

// Both the record and the target are used, so both must be given.
ErrorCode CObjectStylesSuite::NewObjectStyle(IObjectStyleInfo* info, IVoUnknown* attributeTarget, UID parentGroup,
                                             int32_t position) {
    if (!Verify(info && attributeTarget, "iObjectStyleInfo != nil || target != nil")) return kFailure;
    // From here on the parent is a real group: `kInvalidUID` from the caller has become the root
    // group, and the failure below is left for when there is none.
    const UID parent = ParentGroupOf(parentGroup);
    if (parent == kInvalidUID) return kFailure;
    // A transient name takes precedence over the UID stored in the record. The record itself is
    // not changed here, unlike in RebaseOnTransientStyle; only the local value is passed on.
    UID basedOn = info->GetBasedOn();
    if (const VoString& basedOnName = info->GetTransientString(); !basedOnName.IsEmpty()) {
        basedOn = FindStyleUID(basedOnName);
        // An unknown name would store no based-on style, which the new-style command refuses.
        if (!Verify(basedOn != kInvalidUID, "basedOn != kInvalidUID")) return kFailure;
    }
    // GetKeyboardShortcut returns the key and fills in the modifiers through its argument, so it
    // has to run before both are passed on.
    int16_t modifiers = 0;
    const VirtualKey key = info->GetKeyboardShortcut(modifiers);
    // Capturing the locals by reference is sound because ThroughFacade calls the lambda before it
    // returns and does not keep it.
    return ThroughFacade([&](const auto& facade) {
        return facade.NewObjectStyle(attributeTarget, QueryWorkspace(), info->GetName(), basedOn, false, key, modifiers,
                                     parent, position);
    });
}

ErrorCode CObjectStylesSuite::NewObjectStyleFromSelection(VoString name, VoString* createdName, UID parentGroup,
                                                          int32_t position) {
    const UID parent = ParentGroupOf(parentGroup);
    if (parent == kInvalidUID) return kFailure;
    const auto workspace = QueryWorkspace();
    IDataBase* database = GetDataBase(workspace);
    const auto parentHierarchy = Query<IStyleGroupHierarchy>(database, parent);
    // Only an empty name is replaced: the default is translated first and then made unique within
    // the parent group, so that uniqueness is tested on the text actually used. A name given by
    // the caller goes on unchanged.
    if (name.IsEmpty()) {
        name = "Object Style ";
        name.Translate();
        name = Utils<IStyleScriptUtils>()->MakeUniqueNameInGroup(parentHierarchy, name);
    }
    // The new style is based on the applied style only when there is exactly one. With none, or
    // with two or more, there is no single candidate and the root style is used.
    const auto applied = AppliedNames();
    UID basedOn = QueryStyles()->GetRootStyleUID();
    // An applied name that finds no style leaves the new style based on the root.
    if (applied.size() == 1) {
        if (const UID found = FindStyleUID(applied.front()); found != kInvalidUID) basedOn = found;
    }

    const auto target = NewTarget();
    if (!target) return kFailure;
    StyleUtils()->FillTargetFromModel(this, target, workspace, true);
    // The export tags are set after the target has been filled, so these values replace whatever
    // the fill put there. A target without the tags interface is still used.
    if (const auto tags = Query<IStyleExportTags>(target)) {
        tags->SetTag(VoString(u"EPUB"), {});
        tags->SetFirstFlag(false);
        tags->SetEmitCss(true);
        tags->SetThirdFlag(true);
        tags->SetFirstText({});
        tags->SetSecondText({});
        tags->SetNumber(0);
    }
    const Utils<IPrivateObjectStylesFacade> creator;
    if (!creator) return kFailure;
    const ErrorCode result =
        creator->CreateObjectStyle(target, workspace, name, basedOn, false, kVirtualNullKey, 0, parent, position);
    // The caller's string is written only when the style was created and is found again in its
    // parent group; otherwise it keeps its old content. It receives the full path rather than the
    // bare name, because a style may lie inside a group.
    if (result == kSuccess && createdName) {
        const auto created = Query<IStyleGroupHierarchy>(database, parentHierarchy->FindByName(name));
        if (Verify(created, "newStyleHier")) *createdName = created->GetFullPath(false);
    }
    return result;
}

ErrorCode CObjectStylesSuite::ApplyObjectStyle(VoString styleName, bool useDefaultStyle, bool ignoreCategoryPreference,
                                               bool resetUndefinedCategories, bool spare) {
    // The list stays empty when the caller ignores the preference, when the session preference is
    // absent or off, or when the style has no category list. Otherwise it holds the style's
    // enabled categories.
    std::vector<CategoryID> categories;
    if (!ignoreCategoryPreference) {
        const auto preference = QuerySession<IBoolData>(IID_IOBJSTYLEAPPLYCATEGORIESPREF);
        const auto enabled =
            QueryEnabledCategories(Query<IVoUnknown>(GetDataBase(QueryWorkspace()), FindStyleUID(styleName)));
        if (preference && preference->Get() && enabled) categories = enabled->GetCategories();
    }
    return ApplyObjectStyleToTarget(styleName, useDefaultStyle, categories, resetUndefinedCategories, spare);
}

// Each style is applied to all the items, so with several the last would win: only one is cleared.
ErrorCode CObjectStylesSuite::ClearObjectStyleOverrides() {
    const auto applied = AppliedNames();
    // No applied style is reported but not treated as a failure: the size test below answers
    // `kSuccess` for zero styles just as it does for several.
    Verify(!applied.empty(), "numStyles >= 1");
    if (applied.size() != 1) return kSuccess;
    const UID style = FindStyleUID(applied.front());
    const auto enabled = QueryEnabledCategories(Query<IVoUnknown>(GetDataBase(QueryWorkspace()), style));
    // The style's categories lose their overrides; an empty list would keep every one of them.
    const std::vector<CategoryID> categories = enabled ? enabled->GetCategories() : std::vector<CategoryID>();
    return ApplyObjectStyleToTarget(applied.front(), false, categories, false, true);
}

ErrorCode CObjectStylesSuite::ClearAttributesNotDefinedInStyle() {
    const auto applied = AppliedNames();
    Verify(!applied.empty(), "numStyles >= 1");
    // As for clearing overrides: several styles, each in turn, would leave every item with the last.
    if (applied.size() != 1) return kSuccess;
    // The complement of ClearObjectStyleOverrides: the same style is applied again, but with the
    // categories it does not define, and with the reset of undefined categories turned on.
    return ApplyObjectStyleToTarget(applied.front(), false, CategoriesUndefinedBy(FindStyleUID(applied.front())), true,
                                    true);
}

ErrorCode CObjectStylesSuite::RedefineObjectStyle() {
    if (!Verify(CanRedefineObjectStyle(), "this->CanRedefineObjectStyle()")) return kFailure;
    // front() needs a non-empty list, so CanRedefineObjectStyle must answer false when no style is
    // applied.
    const VoString name = AppliedNames().front();
    const auto workspace = QueryWorkspace();
    const UIDRef style{GetDataBase(workspace), FindStyleUID(name)};
    const auto info = Query<IObjectStyleInfo>(style);
    const auto target = NewTarget();
    const auto source = QueryEnabledCategories(Query<IVoUnknown>(style));
    const auto enabled = QueryEnabledCategories(target);
    const auto applying = Query<IObjStylesAttrCategoriesList>(target, IID_IOBJSTYLESAPPLYCATEGORIESLIST);
    if (!Verify(source && enabled && applying && info, "sourceCatList && targetCatList")) return kFailure;
    // The order matters: the target gets the style's categories before it is filled from the
    // selection, and the apply list is copied from the target afterwards, so it matches the
    // enabled list as the fill leaves it.
    enabled->SetCategories(source->GetCategories());
    StyleUtils()->FillTargetFromModel(this, target, workspace, false);
    applying->SetCategories(enabled->GetCategories());
    return ThroughFacade(
        [&](const auto& facade) { return facade.EditObjectStyle(target, info, workspace, name, 0, true); });
}

// Unknown names are left out, and the first failure ends the step, which then takes back what it did.
ErrorCode CObjectStylesSuite::CopyStyleAttributesToObjectStyles(const std::vector<VoString>& names,
                                                                VoString sourceName) {
    // Declared before any edit so that the sequence spans the whole loop and all the edits belong
    // to one step.
    const CmdUtils::SequenceContext sequence("Delete Object Style");
    // One target, filled from the source style, serves for all the names.
    const auto target = CreateTargetFromStyle(sourceName);
    if (!target) return kFailure;
    const auto workspace = QueryWorkspace();
    for (const VoString& name : names) {
        // The record and the name are those of the style being edited; only the target comes from
        // the source style.
        const auto info = Query<IObjectStyleInfo>(GetDataBase(workspace), FindStyleUID(name));
        if (!info) continue;
        const ErrorCode error = ThroughFacade(
            [&](const auto& facade) { return facade.EditObjectStyle(target, info, workspace, name, 0, true); });
        if (!Verify(error == kSuccess, "error == kSuccess")) return error;
    }
    return kSuccess;
}

namespace {

ErrorCode SetDefaultStyle(IVoUnknown* workspace, UID root, UID style, DefaultKind kind) {
    // An unknown name has no attributes to give.
    if (style == kInvalidUID) return kFailure;
    const auto target = CreateObject<IVoUnknown>(kObjectStyleAttrTargetBoss, IID_IVOUNKNOWN);
    if (!target) return kFailure;
    StyleUtils()->FillTargetFromStyle({GetDataBase(workspace), style}, target, root);
    // The commands get the full path rebuilt from the UID, not the text the caller used to find
    // the style.
    const VoString name = FullStyleName(GetDataBase(workspace), style);
    const StyleUtils utils;
    // Graphic frames have a command of their own. Text frames and frame grids share the other one,
    // and its last argument tells them apart: true for the grid, false for the text frame.
    const auto command = kind == DefaultKind::kGraphicFrame
                             ? utils->CreateApplyStyleToDefaultsCmdFromTarget(workspace, name, true, target, false)
                             : utils->CreateChangeDefaultTextFrameStyleCmdFromTarget(
                                   workspace, name, true, target, false, kind == DefaultKind::kFrameGrid);
    return CmdUtils::ProcessCommand(command);
}

}  // namespace

ErrorCode CObjectStylesSuite::SetDefaultTextFrameStyle(const VoString& name) {
    // The root style's UID is needed to fill the target, so without a style manager there is
    // nothing to set. The three setters differ only in the kind they pass.
    const auto styles = QueryStyles();
    if (!styles) return kFailure;
    return SetDefaultStyle(QueryWorkspace(), styles->GetRootStyleUID(), FindStyleUID(name), DefaultKind::kTextFrame);
}

ErrorCode CObjectStylesSuite::SetDefaultGraphicFrameStyle(const VoString& name) {
    const auto styles = QueryStyles();
    if (!styles) return kFailure;
    return SetDefaultStyle(QueryWorkspace(), styles->GetRootStyleUID(), FindStyleUID(name), DefaultKind::kGraphicFrame);
}

ErrorCode CObjectStylesSuite::SetDefaultFrameGridStyle(const VoString& name) {
    const auto styles = QueryStyles();
    if (!styles) return kFailure;
    return SetDefaultStyle(QueryWorkspace(), styles->GetRootStyleUID(), FindStyleUID(name), DefaultKind::kFrameGrid);
}

ErrorCode CObjectStylesSuite::MoveObjectStyles(const std::vector<VoString>& names, int32_t position) {
    const auto styles = QueryStyles();
    if (!Verify(styles, "sgm")) return kFailure;
    const auto root = styles->GetRootHierarchy();
    // The position counts the root group's direct children, not the entries of the style list,
    // which also holds styles nested in groups. With 5 children, 4 is passed on as it is, while 5
    // or 9 becomes -1.
    if (position >= root->GetChildCount()) position = -1;
    return ThroughFacade([&](const auto& facade) {
        // The destination is always the root group, so styles named from inside other groups are
        // moved out to the top level.
        return facade.MoveObjectStylesByName(QueryWorkspace(), names, position, GetUID(root), {},
                                             static_cast<int32_t>(StyleMoveOption::kRenameClash));
    });
}

ErrorCode CObjectStylesSuite::DeleteObjectStyles(const std::vector<VoString>& names, const VoString& replacementName,
                                                 bool preserveFormatting) {
    return ThroughFacade([&](const auto& facade) {
        return facade.DeleteObjectStyles(QueryWorkspace(), names, replacementName, preserveFormatting);
    });
}

ErrorCode CObjectStylesSuite::SortObjectStyles() {
    return ThroughFacade([&](const auto& facade) { return facade.SortObjectStyles(QueryWorkspace()); });
}

ErrorCode CObjectStylesSuite::LoadObjectStyles(int32_t loadOption, const FvFile& file, const StyleLoadMaps& maps) {
    return ThroughFacade([&](const auto& facade) {
        // The option is passed twice, once narrowed to 16 bits and once whole. It must lie within
        // the range of int16_t for the two to agree: 70000 would arrive as 4464 in the first.
        return facade.LoadObjectStylesFromFile(QueryWorkspace(), static_cast<int16_t>(loadOption), file, maps,
                                               loadOption);
    });
}

ErrorCode CObjectStylesSuite::ExportObjectStyles(const FvFile& file, const std::vector<VoString>& names) {
    return ThroughFacade([&](const auto& facade) { return facade.ExportObjectStyles(QueryWorkspace(), file, names); });
}

ErrorCode CObjectStylesSuite::ImportObjectStyles(const FvFile& file) {
    return ThroughFacade([&](const auto& facade) { return facade.ImportObjectStyles(QueryWorkspace(), file); });
}

// An index outside the style list names no style to store.
ErrorCode CObjectStylesSuite::ResaveObjectStyleAt(int32_t index, const UIDList& items) {
    // The index is turned into a UID at once, since a sort or move can change which style an index
    // stands for.
    const UID style = GetStyleUIDAtIndex(index);
    if (style == kInvalidUID) return kFailure;
    return ThroughFacade(
        [&](const auto& facade) { return facade.ResaveObjectStyle(QueryWorkspace(), style, items, true); });
}

ErrorCode CObjectStylesSuite::DuplicateObjectStyles(const std::vector<VoString>& names,
                                                    std::vector<VoString>* createdNames) {
    // A local list gives the facade somewhere to put the names even when the caller passes null
    // and does not want them.
    std::vector<VoString> created;
    const ErrorCode result = ThroughFacade(
        [&](const auto& facade) { return facade.DuplicateObjectStyles(QueryWorkspace(), names, created); });
    // A failed duplication makes no copies to count.
    if (result == kSuccess) Verify(names.size() == created.size(), "styleNames.size() == styleNamesCreated.size()");
    // Comes after the count check, which still needs the list. The caller's vector is replaced on
    // failure too, with whatever the facade had put in.
    if (createdNames) *createdNames = std::move(created);
    return result;
}

ErrorCode CObjectStylesSuite::SetAllUsedStyles(std::vector<VoString>& names) {
    // The caller's own vector is handed on, not a copy, so any change made to it there is seen by
    // the caller.
    return ThroughFacade([&](const auto& facade) { return facade.SetAllUsedStyles(QueryWorkspace(), names); });
}
