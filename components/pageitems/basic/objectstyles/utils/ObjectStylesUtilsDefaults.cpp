/*
 * Builds the commands that set default object styles, answers questions about the styles of a
 * workspace or an item, and announces style changes. The command builders all end in one helper,
 * which fills the command and hands it back without running it; the FromTarget variants first turn
 * the target's enabled categories into a list and then call their plain counterpart. Style lookups
 * start at the workspace's style manager and fall back to a plain result, such as false or nil,
 * when there is none. The broadcasts find the workspace through the database and notify it before
 * the document.
 */
#include <unordered_set>

#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/notify/ISubject.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/IStyleNameTable.h"
#include "pageitems/basic/objectstyles/support/ObjectStyleNames.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/basic/objectstyles/utils/ObjectStylesUtils.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/ObjectStyleCmdData.h"
#include "pageitems/queries/IPageItemUtils.h"

namespace {

// The result kInvalidUID covers two cases: the item has no style data, or its data holds that very
// value. A caller that must tell them apart has to test for the interface first, as
// AnyItemHasObjectStyle does.
UID AppliedStyleOf(const UIDRef& item) {
    const auto applied = Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA);
    return applied ? applied->Get().uid : kInvalidUID;
}

/// A default-style command for the named style, filled but not processed; nil when the workspace has no styles.
InterfacePtr<ICommand> FillDefaultStyleCmd(InterfacePtr<ICommand> command, IVoUnknown* workspace,
                                           const VoString& styleName, bool applyAttributes, IVoUnknown* target,
                                           const std::vector<CategoryID>& categories) {
    // A missing target is reported, but it does not stop the command from being built.
    Verify(!applyAttributes || target, "!applyAttributes || target");
    const auto styles = QueryObjectStyles(workspace);
    if (!Verify(styles, "sgm") || !command) return nullptr;
    const UID style = styles->FindByName(styleName);
    const auto uidData = Query<IUIDData>(command);
    if (!Verify(uidData, "uidData")) return nullptr;
    // A UID has a meaning only within its own database, so the style is stored together with the
    // workspace's database.
    uidData->Set({GetDataBase(workspace), style});
    // The style data above is required, but these three settings are optional: a command that
    // lacks one of the interfaces is still returned, just without that setting.
    if (const auto flag = Query<IBoolData>(command, IID_IAPPLYATTRSFLAG)) flag->Set(applyAttributes);
    if (const auto list = Query<ICategoryIDListData>(command)) list->Set(categories);
    if (const auto targetData = Query<IAttrTargetData>(command)) targetData->Set(InterfacePtr<IVoUnknown>(target));
    // The command acts on the workspace; the style and the target travel with it as data.
    command->SetItemList(GetUIDRef(workspace));
    return command;
}

// An empty list has two causes that the command cannot tell apart: the caller did not want the
// target's categories, or the target has no list of enabled ones. In the first case the target is
// not looked at.
std::vector<CategoryID> CategoriesOfTarget(IVoUnknown* target, bool useTargetCategories) {
    if (!useTargetCategories) return {};
    const auto enabled = QueryEnabledCategories(target);
    return enabled ? enabled->GetCategories() : std::vector<CategoryID>{};
}

/// Sends one change of styles on the workspace and, in a document, on the document too.
void BroadcastOnWorkspaceAndDocument(IDataBase* database, const InterfacePtr<ISubject>& workspaceSubject,
                                     const Notification& notification, LazyData details) {
    const bool hasDocument = QueryDocument(database) != nullptr;
    // The copy has to be made before the workspace is notified, because that call takes the
    // details away. Without a document nothing is cloned, and without details both receivers get
    // nil.
    LazyData copy = hasDocument && details ? details->Clone() : nullptr;
    if (workspaceSubject) workspaceSubject->ModelChange(notification, std::move(details));
    if (hasDocument) Utils<IPageItemUtils>()->NotifyDocumentModelChange(database, notification, std::move(copy));
}

}  // namespace

// Each call is reported, yet it still gets an answer: a name worked out against the root
// hierarchy, whatever group the duplicate will go to. Without a style manager the name comes back
// unchanged.
VoString ObjectStylesUtils::GetUniqueDuplicateName(IVoUnknown* workspace, const VoString& name) const {
    ASSERT_FUNC(
        "Do not call this method. Please find appropriate parent and then call\n"
        "Utils<IPrivateStyleUtils>()->GetUniqueDuplicateName()");
    const auto styles = QueryObjectStyles(workspace);
    if (!Verify(styles, "sgm")) return name;
    return Utils<IPrivateStyleUtils>()->GetUniqueDuplicateName(styles->GetRootHierarchy(), name);
}

InterfacePtr<ICommand> ObjectStylesUtils::CreateApplyStyleToDefaultsCmd(
    IVoUnknown* workspace, const VoString& styleName, bool applyAttributes, IVoUnknown* target,
    const std::vector<CategoryID>& categories) const {
    return FillDefaultStyleCmd(CmdUtils::CreateCommand(kApplyObjStyleToDefaultsCmdBoss), workspace, styleName,
                               applyAttributes, target, categories);
}

// The categories are read from the target while the command is being built, so a later change to
// the target's list does not reach the command.
InterfacePtr<ICommand> ObjectStylesUtils::CreateApplyStyleToDefaultsCmdFromTarget(IVoUnknown* workspace,
                                                                                  const VoString& styleName,
                                                                                  bool applyAttributes,
                                                                                  IVoUnknown* target,
                                                                                  bool useTargetCategories) const {
    return CreateApplyStyleToDefaultsCmd(workspace, styleName, applyAttributes, target,
                                         CategoriesOfTarget(target, useTargetCategories));
}

InterfacePtr<ICommand> ObjectStylesUtils::CreateChangeDefaultTextFrameStyleCmd(
    IVoUnknown* workspace, const VoString& styleName, bool applyAttributes, IVoUnknown* target,
    const std::vector<CategoryID>& categories, bool frameGrid) const {
    auto command = FillDefaultStyleCmd(CmdUtils::CreateCommand(kChangeDefaultTFObjStyleCmdBoss), workspace, styleName,
                                       applyAttributes, target, categories);
    // The flag is what this command needs beyond the shared setup. It is written for false as
    // well, so the result does not depend on the flag's initial value.
    if (const auto grid = Query<IBoolData>(command, IID_IDEFAULTFRAMEGRIDFLAG)) grid->Set(frameGrid);
    return command;
}

InterfacePtr<ICommand> ObjectStylesUtils::CreateChangeDefaultTextFrameStyleCmdFromTarget(
    IVoUnknown* workspace, const VoString& styleName, bool applyAttributes, IVoUnknown* target,
    bool useTargetCategories, bool frameGrid) const {
    return CreateChangeDefaultTextFrameStyleCmd(workspace, styleName, applyAttributes, target,
                                                CategoriesOfTarget(target, useTargetCategories), frameGrid);
}

// Builds the same command as the text frame variant; the frameGrid flag is all that sets the two
// apart. A false flag is reported and then passed on unchanged.
InterfacePtr<ICommand> ObjectStylesUtils::CreateChangeDefaultFrameGridStyleCmd(
    IVoUnknown* workspace, const VoString& styleName, bool applyAttributes, IVoUnknown* target,
    const std::vector<CategoryID>& categories, bool frameGrid) const {
    Verify(frameGrid, "bDefaultFrameGridCmd == kTrue");
    return CreateChangeDefaultTextFrameStyleCmd(workspace, styleName, applyAttributes, target, categories, frameGrid);
}

InterfacePtr<ICommand> ObjectStylesUtils::CreateChangeDefaultFrameGridStyleCmdFromTarget(
    IVoUnknown* workspace, const VoString& styleName, bool applyAttributes, IVoUnknown* target,
    bool useTargetCategories, bool frameGrid) const {
    Verify(frameGrid, "bDefaultFrameGridCmd == kTrue");
    return CreateChangeDefaultFrameGridStyleCmd(workspace, styleName, applyAttributes, target,
                                                CategoriesOfTarget(target, useTargetCategories), frameGrid);
}

bool ObjectStylesUtils::AnyItemHasObjectStyle(IVoUnknown* workspace, const UIDList& items) const {
    const auto styles = QueryObjectStyles(workspace);
    if (!Verify(styles, "sgm")) return false;
    const UID root = styles->GetRootStyleUID();
    for (const UIDRef item : items) {
        // The interface test must come first. An item that cannot carry a style would give
        // kInvalidUID, which differs from the root style, and would be counted as styled.
        if (Has(item, IID_IOBJECTSTYLEUIDDATA) && AppliedStyleOf(item) != root) return true;
    }
    return false;
}

// Walks up the based-on chain from the candidate and accepts it when the root style is reached
// before the style itself. Say the root is 1, style 5 is based on 1 and style 7 on 5: basing 5 on
// 7 visits 7, then 5, and is refused, while basing 7 on 5 visits 5, then 1, and is accepted. A
// style is refused as its own base in the first step.
bool ObjectStylesUtils::CanBeBasedOn(IVoUnknown* workspace, UID style, UID candidate) const {
    const auto styles = QueryObjectStyles(workspace);
    if (!Verify(styles, "sgm")) return false;
    IDataBase* database = GetDataBase(workspace);
    const UID root = styles->GetRootStyleUID();
    // A stored chain may be broken or closed on itself; neither may end in an endless walk or in a dead record.
    std::unordered_set<uint32_t> visited;
    for (UID current = candidate;;) {
        // The style is met before the root is: the root style itself, based on a style that leads back to it, loops.
        if (current == style) return false;
        if (current == root) return true;
        // The insertion fails for a UID that was seen before. A stored loop 8, 9, 8 that contains
        // neither the style nor the root therefore ends with false on the third step.
        if (current == kInvalidUID || !visited.insert(current.Get()).second) return false;
        const auto record = Query<IObjectStyleInfo>(database, current);
        if (!record) return false;
        current = record->GetBasedOn();
    }
}

// The root object of a database is either a document, which names its workspace, or the workspace
// itself. The result is nil for a nil database, a root that does not exist and a document that
// names no workspace.
InterfacePtr<IWorkspace> ObjectStylesUtils::QueryWorkspaceOfDataBase(IDataBase* database) const {
    if (!database) return nullptr;
    const UIDRef root = GetRootRef(database);
    if (!root.Exists()) return nullptr;
    if (const auto document = Query<IDocument>(root)) {
        const UIDRef workspace = document->GetDocWorkSpace();
        return workspace.database ? Query<IWorkspace>(workspace) : nullptr;
    }
    return Query<IWorkspace>(root);
}

// The list supplies just its database. The UIDs in it are not part of the notification, so
// whatever an observer needs to know about the styles must come from the change, the command or
// the details.
void ObjectStylesUtils::BroadcastStyleChange(const UIDList& styles, ICommand* changedBy, ClassID change,
                                             LazyData details) const {
    IDataBase* database = styles.GetDataBase();
    const auto workspace = Utils<IObjectStylesUtils>()->QueryWorkspaceOfDataBase(database);
    BroadcastOnWorkspaceAndDocument(database, Query<ISubject>(workspace),
                                    {.change = change, .protocol = IID_IOBJECTSTYLEINFO, .changedBy = changedBy},
                                    std::move(details));
}

void ObjectStylesUtils::BroadcastStyleGroupChange(const UIDList& stylesOrGroups, ICommand* changedBy, ClassID change,
                                                  LazyData details) const {
    IDataBase* database = stylesOrGroups.GetDataBase();
    // The caller may leave the change open with kInvalidClass; the class of the command then takes
    // its place, so a command must be given in that case.
    if (change == kInvalidClass) change = GetClass(changedBy);
    const auto workspace = Utils<IObjectStylesUtils>()->QueryWorkspaceOfDataBase(database);
    const auto subject = Query<ISubject>(database, GetUID(workspace));
    BroadcastOnWorkspaceAndDocument(
        database, subject, {.change = change, .protocol = IID_IOBJECTSTYLEGROUPMANAGER, .changedBy = changedBy},
        std::move(details));
}

bool ObjectStylesUtils::IsBuiltInStyleName(const VoString& name) const {
    for (const VoString* key :
         {&kRootStyleName, &kNormalGraphicsFrameStyleName, &kNormalTextFrameStyleName, &kNormalGridStyleName}) {
        VoString builtIn = *key;
        // Both sides must be in the same form to compare equal: a translated name is held against
        // the translated key, an untranslated one against the key itself. The translation works on
        // a copy, which leaves the shared constant as it was.
        if (name.HasTranslated()) builtIn.Translate();
        if (name == builtIn) return true;
    }
    return false;
}

// Gives the default object styles a paragraph style, but leaves alone those that already have one
// other than the root. Nothing is written until all the early returns have been passed.
void ObjectStylesUtils::UpdateDefaultStylesParaStyle(IVoUnknown* workspace) const {
    const auto objectStyles = Query<IStyleNameTable>(workspace, IID_IOBJECTSTYLENAMETABLE);
    const auto paragraphStyles = Query<IStyleNameTable>(workspace, IID_IPARASTYLENAMETABLE);
    if (!objectStyles || !paragraphStyles) return;
    // The conversion before this one has moved the styles out of the name table: the group manager knows them now.
    const auto styles = QueryObjectStyles(workspace);
    if (!Verify(styles, "sgm")) return;
    UIDList treeStyles(GetDataBase(workspace));
    if (const auto root = styles->GetRootHierarchy()) root->GetDescendents(treeStyles, IID_IOBJECTSTYLEINFO);
    // The styles may be in the name table or in the group tree, so the method gives up only when
    // both are empty.
    if (objectStyles->GetNumStyles() < 1 && treeStyles.IsEmpty()) return;
    // The lookup of index 1 below needs at least two paragraph styles.
    if (paragraphStyles->GetNumStyles() < 2) return;
    const UID rootParagraph = paragraphStyles->GetRootStyleUID();
    const UID firstParagraph = paragraphStyles->GetNthStyle(1);
    IDataBase* database = GetDataBase(workspace);
    const auto paragraphStyleOf = [&](UID style) { return Query<IUIDData>(database, style, IID_IPARASTYLEUIDDATA); };
    const auto giveUnlessChosen = [&](UID style, UID paragraph) {
        const auto data = paragraphStyleOf(style);
        if (!data) return;
        const UID current = data->Get().uid;
        // No style and the root paragraph style both count as not chosen. With root 10 and first
        // style 11, a text frame style that holds 10 gets 11, while one that holds 25 keeps it.
        if (current == kInvalidUID || current == rootParagraph) data->Set({database, paragraph});
    };

    // The root object style is set without looking at its present value, unlike the three defaults
    // after it.
    if (const auto root = paragraphStyleOf(styles->GetRootStyleUID())) root->Set({database, rootParagraph});
    giveUnlessChosen(styles->GetDefaultStyleUID(), rootParagraph);
    giveUnlessChosen(styles->GetDefaultTextFrameStyleUID(), firstParagraph);
    giveUnlessChosen(styles->GetDefaultGridStyleUID(), firstParagraph);
}

// The output is cleared first and filled as soon as the item has an applied style. It therefore
// names that style even when the result is false because the category is not enabled, and it stays
// empty only when no style is applied.
bool ObjectStylesUtils::GetAppliedStyleWithCategory(const UIDRef& item, CategoryID category, UIDRef& style) const {
    style = {};
    const UID applied = AppliedStyleOf(item);
    if (applied == kInvalidUID) return false;
    style = {item.database, applied};
    return EnablesCategory(style.FindBoss(), category);
}
