/*
 * Turns requests about object styles into host commands: a method fills in a command's data and
 * processes it, or passes the request on to the private facade. Styles arrive as UIDs, which are
 * paired with the workspace's database, or as names, which are looked up in the style directory or
 * handed to the command as they are. A style's attributes travel in a target object filled from
 * it. Applying a style keeps the last such target, so that a repeated apply can skip the filling
 * while the directory's change stamp stays the same.
 */
#include <unordered_map>
#include <utility>

#include "pageitems/basic/objectstyles/facade/ObjectStylesFacade.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"

#include "host/commands/CmdUtils.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/IStyleGroupManager.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/IPrivateObjectStylesFacade.h"
#include "pageitems/state/StateIDs.h"

namespace {

/// The sort flag that the host's tree sort takes for object styles.
constexpr int32_t kObjectStyleSortFlag = 9;

// A UID means something only within its database, and here that is the workspace's. Nothing is
// looked up, so a reference alone does not prove that the style exists.
UIDRef StyleRef(const IVoUnknown* workspace, UID style) { return {GetDataBase(workspace), style}; }

// Makes a fresh target on each call. The result is null when the target object cannot be created;
// whether the filling went well is not reported here.
InterfacePtr<IVoUnknown> TargetFilledFrom(const UIDRef& style, UID fallback = kInvalidUID) {
    auto target = CreateObject<IVoUnknown>(kObjectStyleAttrTargetBoss);
    if (target) Utils<IObjectStylesUtils>()->FillTargetFromStyle(style, target, fallback);
    return target;
}

/// The name by which the default is found again: the root style, whose full path is empty, goes by its own name.
VoString DefaultStyleNameOf(const UIDRef& style) {
    return Has<IStyleGroupHierarchy>(style) ? StylePathOf(style) : VoString();
}

using DefaultCmdMaker = InterfacePtr<ICommand> (*)(IVoUnknown* workspace, const VoString& name, bool applyAttributes,
                                                   IVoUnknown* target, bool enabledCategoriesOnly);

// The common path of the three setters of a default style, which differ in the command that `make`
// builds. The target is filled when attributes are to be applied and is null otherwise. Nothing is
// processed unless the reference has both a style record and a node in the style tree.
ErrorCode SetDefaultStyle(IVoUnknown* workspace, UID style, bool applyAttributes, bool enabledCategoriesOnly,
                          DefaultCmdMaker make) {
    Verify(workspace && style != kInvalidUID, "ws && newDefaultStyleUID!= kInvalidUID");
    const UIDRef styleRef = StyleRef(workspace, style);
    if (!workspace || !Has<IObjectStyleInfo>(styleRef)) return kFailure;
    const auto target = applyAttributes ? TargetFilledFrom(styleRef) : nullptr;
    if (!Verify(Has<IStyleGroupHierarchy>(styleRef), "styleHier")) return kFailure;
    // The root group does not name the root style: by its full path alone the command would find nothing.
    return CmdUtils::ProcessCommand(
        make(workspace, StylePathOf(styleRef), applyAttributes, target, enabledCategoriesOnly));
}

}  // namespace

ErrorCode ObjectStylesFacade::NewObjectStyle(IVoUnknown* target, IVoUnknown* workspace, const VoString& name,
                                             UID basedOn, bool translatable, VirtualKey shortcut, int16_t modifiers,
                                             UID parentGroup, int32_t position) const {
    return Utils<IPrivateObjectStylesFacade>()->CreateObjectStyle(target, workspace, name, basedOn, translatable,
                                                                  shortcut, modifiers, parentGroup, position);
}

// Works in two steps inside one sequence: the style's attributes go to the items from a filled
// target, then a command is processed that receives the items and the style's reference. A failure
// in the first step ends the sequence before the second begins.
ErrorCode ObjectStylesFacade::ApplyObjectStyle(const UIDList& items, IVoUnknown* workspace, UID style,
                                               const std::vector<CategoryID>& clearCategories,
                                               bool resetThroughRoot) const {
    const UIDRef styleRef = StyleRef(workspace, style);
    // Tested first: a style that is not there must leave the items as they are.
    if (!Has<IObjectStyleInfo>(styleRef)) return kFailure;
    static const VoString kStepName("Apply Object Style");
    // From here on, leave through `sequence.End`, which takes the result along, as the returns
    // below do.
    CmdUtils::SequenceContext sequence(kStepName);
    const auto styles = QueryObjectStyles(workspace);
    // With `resetThroughRoot` the root style is the fallback; without it, or without a directory,
    // it is `kInvalidUID`. The fallback can change what is filled in, so `TakeFilledTarget`
    // compares it too.
    const UID fallback = resetThroughRoot && styles ? styles->GetRootStyleUID() : kInvalidUID;
    FilledTarget filled = TakeFilledTarget(styles, styleRef, fallback);
    Utils<IObjectStylesUtils>()->ApplyStyleAttrsToItems(items, filled.target, workspace, clearCategories);
    // The target goes back before the error test, so it is kept after a failed apply too. `filled`
    // is moved from and must not be read after this.
    KeepFilledTarget(std::move(filled));
    if (ErrorUtils::HasFailed()) return sequence.End();
    Verify(Has<IStyleGroupHierarchy>(styleRef), "styleHier");
    NewCommand apply(kApplyObjectStyleCmdBoss, items);
    if (!Verify(Query<IUIDData>(apply.Get()), "uidData")) return sequence.End(kFailure);
    return sequence.End(apply.Set<IUIDData>(styleRef).Process());
}

// Returns the kept target when style, fallback, database and stamp are the same as before;
// otherwise fills a new one. For example, a target kept at stamp 41 serves the next apply at stamp
// 41, while at 42 it is dropped and the style is read again. Either way `lastFilled_` is emptied,
// and `KeepFilledTarget` has to put a target back.
ObjectStylesFacade::FilledTarget ObjectStylesFacade::TakeFilledTarget(const IStyleGroupManager* styles,
                                                                      const UIDRef& style, UID fallback) const {
    FilledTarget filled{style.database, style.uid, fallback, styles ? styles->GetChangeStamp() : 0, nullptr};
    // Taken out while it is in use, so that an apply within this one fills a target of its own.
    FilledTarget last = std::exchange(lastFilled_, {});
    // A stamp of zero never matches: it comes from a missing directory or one that gives no stamp,
    // and then nothing could tell that the target has gone stale.
    if (filled.stamp && last.target && last.stamp == filled.stamp && last.database == filled.database &&
        last.style == filled.style && last.fallback == filled.fallback) {
        return last;
    }
    // The stamp was read before this filling. Should the directory change meanwhile, the next
    // comparison fails and the target is made anew, rather than an outdated one passing for
    // current.
    filled.target = TargetFilledFrom(style, fallback);
    return filled;
}

// Closes what `TakeFilledTarget` began. If a nested apply has kept its own target meanwhile, the
// outer one replaces it here; with a stamp of zero or no target, `lastFilled_` stays as it is.
void ObjectStylesFacade::KeepFilledTarget(FilledTarget filled) const {
    if (filled.stamp && filled.target) lastFilled_ = std::move(filled);
}

// Finds the style by name and sends its reference, the attributes in `target` and, if given, a new
// record to the edit command. A null `record` leaves the command's own record untouched. `notify`
// goes into the command's flag as it is, not inverted.
ErrorCode ObjectStylesFacade::EditObjectStyle(IVoUnknown* target, const IObjectStyleInfo* record, IVoUnknown* workspace,
                                              const VoString& styleName, int32_t creatorOffset, bool notify) const {
    const auto styles = QueryObjectStyles(workspace);
    if (!Verify(styles, "sgm")) return kFailure;
    const UID style = styles->FindByName(styleName);
    NewCommand edit(kEditObjectStyleCmdBoss, GetUIDRef(workspace));
    if (!edit) return kFailure;
    // Shifts the command's creator ID: from 0x5000 with an offset of 2 it becomes 0x5002. Zero or
    // a negative offset leaves the ID alone, so the cast never sees a negative number.
    if (creatorOffset > 0) {
        edit.Get()->SetCreatorID(ClassID(edit.Get()->GetCreatorID().Get() + static_cast<uint32_t>(creatorOffset)));
    }
    if (!Verify(Query<IUIDData>(edit.Get()), "uidData")) return kFailure;
    edit.Set<IUIDData>(StyleRef(workspace, style));
    if (record) edit.With<IObjectStyleInfo>([&](IObjectStyleInfo& info) { CopyStyleRecord(*record, info); });
    return edit.Set<IAttrTargetData>(InterfacePtr<IVoUnknown>(target))
        .SetAt<IBoolData>(IID_IDONOTIFYDATA, notify)
        .Process();
}

ErrorCode ObjectStylesFacade::ReplaceObjectStyle(IVoUnknown* workspace, const std::vector<VoString>& oldNames,
                                                 const VoString& replacingName) const {
    return NewCommand(kReplaceObjectStylesCmdBoss, GetUIDRef(workspace))
        .SetAt<IStringListData>(IID_IOLDOBJECTSTYLEDATA, oldNames)
        .SetAt<IStringData>(IID_INEWOBJECTSTYLEDATA, replacingName)
        .Process();
}

ErrorCode ObjectStylesFacade::BreakLinkWithObjectStyles(IVoUnknown* workspace,
                                                        const std::vector<VoString>& names) const {
    return NewCommand(kBreaklinkWithObjectStylesCmdBoss, GetUIDRef(workspace)).Set<IStringListData>(names).Process();
}

// Gives the command the styles twice: by name, as the caller listed them, and as remap entries by
// UID that hold the replacement and the formatting flag, which are the same for the whole call. An
// empty replacement name is not looked up and goes in as `kInvalidUID`.
ErrorCode ObjectStylesFacade::DeleteObjectStyles(IVoUnknown* workspace, const std::vector<VoString>& names,
                                                 const VoString& replacementName, bool preserveFormatting) const {
    const auto styles = QueryObjectStyles(workspace);
    if (!Verify(styles, "sgm")) return kFailure;
    const UID replacement = replacementName.IsEmpty() ? kInvalidUID : styles->FindByName(replacementName);
    std::vector<StyleRemapEntry> remap;
    // One entry for each style, found through a map: a search of the list for each name would cost its square.
    std::unordered_map<UID, std::size_t> entryOf;
    for (const VoString& name : names) {
        const UID style = styles->FindByName(name);
        // `remap.size()` is the index that a new entry is about to get, so it must be taken before
        // the push. For the names A, B, A the map holds A at 0 and B at 1; the third name finds 0
        // and rewrites that entry. `remap` ends with two entries, while the command's list of
        // names keeps three.
        const auto [known, isNew] = entryOf.try_emplace(style, remap.size());
        if (isNew) {
            remap.push_back({style, replacement, preserveFormatting});
        } else {
            remap[known->second] = {style, replacement, preserveFormatting};
        }
    }
    NewCommand command(kDeleteObjectStylesCmdBoss, GetUIDRef(workspace));
    command.Set<IStringListData>(names);
    const auto remapData = Query<IStyleRemapData>(command.Get());
    if (!Verify(remapData, "cmdData")) return kFailure;
    remapData->Set(std::move(remap));
    return command.Process();
}

ErrorCode ObjectStylesFacade::ExportObjectStyles(IVoUnknown* workspace, const FvFile& file,
                                                 const std::vector<VoString>& names) const {
    return NewCommand(kExportObjectStylesCmdBoss, GetUIDRef(workspace))
        .Set<IFileData>(file)
        .Set<IStringListData>(names)
        .Process();
}

// Also the way that `LoadObjectStylesFromFile` takes for files of exported styles. This route has
// no room for load maps or a clash strategy.
ErrorCode ObjectStylesFacade::ImportObjectStyles(IVoUnknown* workspace, const FvFile& file) const {
    return NewCommand(kImportObjectStylesCmdBoss, GetUIDRef(workspace)).Set<IFileData>(file).Process();
}

ErrorCode ObjectStylesFacade::SortObjectStyles(IVoUnknown* workspace) const {
    return NewCommand(kSortObjectStyleCmdBoss, GetUIDRef(workspace)).Set<IIntData>(kObjectStyleSortFlag).Process();
}

// Takes the position before the parent, while the private facade wants the parent first.
// `MoveObjectStylesByUID` makes the same move with the parent in front.
ErrorCode ObjectStylesFacade::MoveObjectStyle(const UIDList& stylesAndGroups, int32_t position, UID parentGroup,
                                              const std::vector<StyleRemapEntry>& remap, int32_t moveOption) const {
    return Utils<IPrivateObjectStylesFacade>()->MoveStylesAndGroups(stylesAndGroups, parentGroup, position, remap,
                                                                    moveOption);
}

// Names that find no style are left out, and the rest are listed in the order given. If none is
// found, or there is no directory, the private facade is still called, with an empty list.
ErrorCode ObjectStylesFacade::MoveObjectStylesByName(IVoUnknown* workspace, const std::vector<VoString>& names,
                                                     int32_t position, UID parentGroup,
                                                     const std::vector<StyleRemapEntry>& remap,
                                                     int32_t moveOption) const {
    // The list carries the workspace's database even while empty; the private facade looks up the
    // parent group through it.
    UIDList found(GetDataBase(workspace));
    if (const auto styles = QueryObjectStyles(workspace)) {
        for (const VoString& name : names) {
            if (const UID style = styles->FindByName(name); style != kInvalidUID) found.Append(style);
        }
    }
    return Utils<IPrivateObjectStylesFacade>()->MoveStylesAndGroups(found, parentGroup, position, remap, moveOption);
}

// The lambda captures nothing, as it must to convert to the plain function pointer
// `DefaultCmdMaker`. Besides the function called, this setter differs from the one for frame grids
// in the last argument: false here, true there.
ErrorCode ObjectStylesFacade::SetDefaultTextFrameStyle(IVoUnknown* workspace, UID style, bool applyAttributes,
                                                       bool enabledCategoriesOnly) const {
    return SetDefaultStyle(workspace, style, applyAttributes, enabledCategoriesOnly,
                           [](IVoUnknown* ws, const VoString& name, bool apply, IVoUnknown* target, bool only) {
                               return Utils<IObjectStylesUtils>()->CreateChangeDefaultTextFrameStyleCmdFromTarget(
                                   ws, name, apply, target, only, false);
                           });
}

ErrorCode ObjectStylesFacade::SetDefaultFrameGridStyle(IVoUnknown* workspace, UID style, bool applyAttributes,
                                                       bool enabledCategoriesOnly) const {
    return SetDefaultStyle(workspace, style, applyAttributes, enabledCategoriesOnly,
                           [](IVoUnknown* ws, const VoString& name, bool apply, IVoUnknown* target, bool only) {
                               return Utils<IObjectStylesUtils>()->CreateChangeDefaultFrameGridStyleCmdFromTarget(
                                   ws, name, apply, target, only, true);
                           });
}

ErrorCode ObjectStylesFacade::SetDefaultGraphicFrameStyle(IVoUnknown* workspace, UID style, bool applyAttributes,
                                                          bool enabledCategoriesOnly) const {
    return SetDefaultStyle(workspace, style, applyAttributes, enabledCategoriesOnly,
                           [](IVoUnknown* ws, const VoString& name, bool apply, IVoUnknown* target, bool only) {
                               return Utils<IObjectStylesUtils>()->CreateApplyStyleToDefaultsCmdFromTarget(
                                   ws, name, apply, target, only);
                           });
}

// Renaming is an edit of the whole style: the command receives the style's present record with the
// name changed, and a target filled from the style itself, so that the rest goes in as it was.
ErrorCode ObjectStylesFacade::RenameObjectStyle(IVoUnknown* workspace, UID style, const VoString& newName,
                                                bool notify) const {
    const UIDRef styleRef = StyleRef(workspace, style);
    NewCommand edit(kEditObjectStyleCmdBoss, GetUIDRef(workspace));
    edit.Set<IUIDData>(styleRef);
    const auto own = Query<IObjectStyleInfo>(styleRef);
    if (!Verify(own, "iStyleInfo")) return kFailure;
    edit.With<IObjectStyleInfo>([&](IObjectStyleInfo& info) {
        // Copy first, then rename: the other way round the copied record would put the old name
        // back. The false marks the new name as not translatable.
        CopyStyleRecord(*own, info);
        info.SetName(newName, false);
    });
    return edit.Set<IAttrTargetData>(TargetFilledFrom(styleRef)).SetAt<IBoolData>(IID_IDONOTIFYDATA, notify).Process();
}

// The command's list serves both ways: it brings the names in, and after processing it is read
// back into `copies`, whatever the result.
ErrorCode ObjectStylesFacade::DuplicateObjectStyles(IVoUnknown* workspace, const std::vector<VoString>& names,
                                                    std::vector<VoString>& copies) const {
    const NewCommand command(kDuplicateObjectStylesCmdBoss, GetUIDRef(workspace));
    if (const auto list = Query<IStringListData>(command.Get())) list->Set(names);
    const ErrorCode result = command.Process();
    if (const auto list = Query<IStringListData>(command.Get())) copies = list->Get();
    return result;
}

VoString ObjectStylesFacade::GetDefaultGraphicFrameStyleName(IVoUnknown* workspace) const {
    const auto styles = QueryObjectStyles(workspace);
    return styles ? DefaultStyleNameOf(StyleRef(workspace, styles->GetDefaultStyleUID())) : VoString();
}

VoString ObjectStylesFacade::GetDefaultTextFrameStyleName(IVoUnknown* workspace) const {
    const auto styles = QueryObjectStyles(workspace);
    return styles ? DefaultStyleNameOf(StyleRef(workspace, styles->GetDefaultTextFrameStyleUID())) : VoString();
}

VoString ObjectStylesFacade::GetDefaultFrameGridStyleName(IVoUnknown* workspace) const {
    const auto styles = QueryObjectStyles(workspace);
    return styles ? DefaultStyleNameOf(StyleRef(workspace, styles->GetDefaultGridStyleUID())) : VoString();
}

// The new group's UID is dropped, but the private facade expects somewhere to put it. For an empty
// name the private facade makes one up.
ErrorCode ObjectStylesFacade::CreateStyleGroup(IVoUnknown* workspace, const VoString& name, UID parentGroup,
                                               int32_t position) const {
    UID created;
    return Utils<IPrivateObjectStylesFacade>()->CreateStyleGroup(workspace, name, parentGroup, position, &created);
}

// `anyObject` serves to name the database, so it need not be a workspace; it must live in the same
// database as the style or group.
ErrorCode ObjectStylesFacade::RenameStyleOrGroup(IVoUnknown* anyObject, UID styleOrGroup,
                                                 const VoString& newName) const {
    return Utils<IPrivateObjectStylesFacade>()->RenameStyleOrGroup({GetDataBase(anyObject), styleOrGroup}, newName);
}

ErrorCode ObjectStylesFacade::DuplicateStyleGroup(const UIDList& groups) const {
    return Utils<IPrivateObjectStylesFacade>()->DuplicateStyleGroup(groups);
}

ErrorCode ObjectStylesFacade::DeleteStyleGroup(const UIDList& groups, const std::vector<StyleRemapEntry>& remap) const {
    return Utils<IPrivateObjectStylesFacade>()->DeleteStyleGroup(groups, remap);
}

ErrorCode ObjectStylesFacade::MoveObjectStylesByUID(const UIDList& stylesAndGroups, UID parentGroup, int32_t position,
                                                    const std::vector<StyleRemapEntry>& remap,
                                                    int32_t moveOption) const {
    return Utils<IPrivateObjectStylesFacade>()->MoveStylesAndGroups(stylesAndGroups, parentGroup, position, remap,
                                                                    moveOption);
}

// The names are an output of the command, so they are read after it has been processed. `names` is
// replaced, not added to, and stays as it was if the command has no such list.
ErrorCode ObjectStylesFacade::SetAllUsedStyles(IVoUnknown* workspace, std::vector<VoString>& names) const {
    const NewCommand command(kSetAllUsedStyleCmdBoss, GetUIDRef(workspace));
    const ErrorCode result = command.Process();
    if (const auto used = Query<IStringListData>(command.Get(), IID_IACTIVELYUSEDSTYLESDATA)) names = used->Get();
    return result;
}

// Writes the style back to itself: its own record and a target freshly filled from it go through
// the edit command, with nothing changed on the way.
ErrorCode ObjectStylesFacade::ResaveObjectStyle(IVoUnknown* workspace, UID style, const UIDList&, bool notify) const {
    const UIDRef styleRef = StyleRef(workspace, style);
    const auto own = Query<IObjectStyleInfo>(styleRef);
    if (!Verify(own, "iStyleInfo")) return kFailure;
    NewCommand edit(kEditObjectStyleCmdBoss, GetUIDRef(workspace));
    edit.Set<IUIDData>(styleRef);
    edit.With<IObjectStyleInfo>([&](IObjectStyleInfo& info) { CopyStyleRecord(*own, info); });
    return edit.Set<IAttrTargetData>(TargetFilledFrom(styleRef)).SetAt<IBoolData>(IID_IDONOTIFYDATA, notify).Process();
}

DEFINE_IMPLEMENTATION(ObjectStylesFacade, kObjectStylesFacadeImpl);
