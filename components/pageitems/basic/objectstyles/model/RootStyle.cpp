/*
 * Reads a style's name and parent from its record, and makes a root object style when the stored
 * one is gone. EnsureRootStyle leaves the making to MakeRootStyle, which creates the object,
 * writes its record and fills it through a temporary attribute target. The new UID reaches `keep`
 * only after that.
 */
#include "pageitems/basic/objectstyles/model/RootStyle.h"

#include "host/commands/CmdUtils.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/basic/objectstyles/support/ObjectStyleNames.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

namespace {

UID MakeRootStyle(IVoUnknown* workspace) {
    IDataBase* database = GetDataBase(workspace);
    const UID root = database->NewUID(kObjectStyleBoss);
    if (const auto record = Query<IObjectStyleInfo>(database, root)) {
        record->SetName(kRootStyleName, true);
        record->SetBasedOn(kInvalidUID);
    }
    // The attributes are gathered in this target and stored in one go, so the categories and
    // defaults must be set before StoreTargetInStyle.
    const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
    if (const Utils<IObjectStylesUtils> styles; styles && target) {
        styles->EnableAllCategories(target);
        styles->FillTargetWithGraphicFrameDefaults(workspace, target, true);
        styles->StoreTargetInStyle({database, root}, target, IObjectStylesUtils::CopyMode::kReplaceAll);
    }
    return root;
}

}  // namespace

UID EnsureRootStyle(IVoUnknown* directory, UID stored, const std::function<void(UID)>& keep) {
    IDataBase* database = GetDataBase(directory);
    // Without a database nothing can be made, so `stored` goes back as it came.
    if (!database || (stored && database->IsValidUID(stored))) return stored;
    const CmdUtils::AutoUndoSequencePtr sequence;
    PreDirty(directory, false);
    const UID root = MakeRootStyle(directory);
    keep(root);
    return root;
}

VoString StyleNameOf(const UIDRef& style) {
    const auto record = Query<IObjectStyleInfo>(style);
    return record ? record->GetName() : VoString();
}

UID BasedOnOf(const UIDRef& style) {
    const auto record = Query<IObjectStyleInfo>(style);
    return record ? record->GetBasedOn() : kInvalidUID;
}
