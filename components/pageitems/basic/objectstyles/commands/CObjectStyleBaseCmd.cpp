/*
 * Works out which style a command means and whether the command may go on. A style can be given by
 * reference or by name: `GetStyleName` turns a reference into a path and `GetStyleRef` turns a
 * name into a reference, and each stores its result in the command's data, where later calls find
 * it. Look-ups by name go through the workspace that the first item leads to, so they find nothing
 * while the item list is empty.
 */
#include "pageitems/basic/objectstyles/commands/CObjectStyleBaseCmd.h"

#include "host/commands/CommandData.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/Utils.h"
#include "host/session/CAlert.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/values/Translation.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

namespace {

/// Tells the user why a style was refused, by the style's display name.
void AlertAbout(const VoString& message, const UIDRef& style) {
    const Utils<IPrivateStyleUtils> styles;
    // A style that is missing or no longer live has no display name to ask for, so the alert calls
    // it "unknown".
    const bool isKnown = style.database && style.database->IsValidUID(style.uid);
    const VoString name = isKnown && styles ? styles->GetStyleDisplayNameByRef(style, false) : Translated("unknown");
    CAlert::WarningAlert(ReplaceStringParameters(Translated(message), {name}));
}

}  // namespace

void CObjectStyleBaseCmd::SetUpTarget() {
    if (HasItems()) SetTarget(Items().GetDataBase());
}

UID CObjectStyleBaseCmd::FindStyleByName(const VoString& name) const {
    const auto workspace = QueryWorkspace();
    const auto styles = Query<IStyleGroupManager>(workspace);
    return styles ? styles->FindByName(name) : kInvalidUID;
}

bool CObjectStyleBaseCmd::VerifyStyleReference(bool mustExist) {
    if (!HasItems()) {
        ASSERT_FUNC(
            "Caller should do SetItemList(UIDList(iWS)) before processing this command. DeleteObjectCStyleCmd::Do()!");
        return false;
    }
    const UIDRef reference = GetStyleRef();
    UID style = reference.uid;
    if (mustExist) {
        if (!Verify(bool(reference), "Caller's input object style ref is empty, should provide a valid style UID!")) {
            return false;
        }
        // A dead style is no style, whatever its UID once named.
        if (!Verify(reference.database->IsValidUID(style), "UID Is not valid")) style = kInvalidUID;
        // A group or any other object given for a style would be edited, deleted or moved as one.
        if (style && !AcceptsAsStyle(reference)) return false;
    } else {
        // Here a style that is found is the obstacle: a free name gives `kInvalidUID` and passes,
        // while a name in use gives the UID of the style that holds it, which the alert then
        // shows.
        style = FindStyleByName(GetStyleName());
    }

    const auto* alertFlag = Sibling<IBoolData>(IID_IOBJSTYLESSHOWALERTFLAG);
    const bool showsAlert = alertFlag && alertFlag->Get();
    const char* message = nullptr;
    if (!mustExist && style) message = "^1 already exists!";
    if (mustExist && !style) message = "^1 does not exist!";
    // The database comes from the item list, not from `reference`, which is empty when the check
    // is for a free name.
    if (message && showsAlert) AlertAbout(message, {Items().GetDataBase(), style});
    // The message doubles as the verdict. It is set whether or not alerts are on, so a command
    // without the alert flag is refused just the same, only silently.
    return message == nullptr;
}

bool CObjectStyleBaseCmd::AcceptsAsStyle(const UIDRef& object) const {
    if (!object.database || !object.database->IsValidUID(object.uid) || Has<IObjectStyleInfo>(object)) return true;
    ASSERT_FUNC("not an object style");
    Fail();
    return false;
}

VoString CObjectStyleBaseCmd::GetStyleName() {
    auto* name = Sibling<IStringData>();
    if (name && !name->Get().IsEmpty()) return name->Get();
    const auto* reference = Sibling<IUIDData>();
    if (!reference || !reference->Get()) return {};
    const auto node = Query<IStyleGroupHierarchy>(reference->Get());
    if (!Verify(node != nullptr, "styleHier")) return {};
    // The root group does not name the root style, which then goes by its own name, as the directory finds it.
    const VoString path = StylePathOf(reference->Get());
    // Once kept, the path answers later calls without another look at the style, so it stays the
    // old path if the style is renamed or moved in between. An empty path is not kept.
    if (!path.IsEmpty() && name) name->Set(path);
    return path;
}

InterfacePtr<IWorkspace> CObjectStyleBaseCmd::QueryWorkspace() const {
    if (!HasItems()) return nullptr;
    if (auto workspace = Query<IWorkspace>(Items().First())) return workspace;
    // The `::` is needed: without it the name would find this member function, which takes no
    // argument.
    return ::QueryWorkspace(Items().GetDataBase());
}

UIDRef CObjectStyleBaseCmd::GetStyleRef() {
    auto* reference = Sibling<IUIDData>();
    if (reference && reference->Get()) return reference->Get();
    const auto* name = Sibling<IStringData>();
    if (!name || name->Get().IsEmpty()) return {};
    const UID style = FindStyleByName(name->Get());
    if (!style) return {};
    // A UID means something only within its database, so the reference is built with the database
    // of the workspace that was searched.
    const UIDRef found{GetDataBase(QueryWorkspace()), style};
    if (reference) reference->Set(found);
    return found;
}
