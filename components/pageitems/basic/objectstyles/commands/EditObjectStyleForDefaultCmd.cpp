/*
 * Passes an edit of one object style on to the styles facade: the style comes from the command's
 * UID data, the new attributes and record from its other data, and the item list only gives the
 * database whose workspace is used.
 */
#include "host/objectmodel/Utils.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/IStyleGroupHierarchy.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/commands/CObjectStyleBaseCmd.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

namespace {

/// Edits a style from the defaults, when nothing is selected: through the facade, in the workspace of its item list.
class EditObjectStyleForDefaultCmd final : public CObjectStyleBaseCmd {
public:
    using CObjectStyleBaseCmd::CObjectStyleBaseCmd;

    virtual ClassID GetCommandClass() const { return kEditObjectStyleForDefaultCmdBoss; }

private:
    void Do() override {
        const auto workspace = Utils<IObjectStylesUtils>()->QueryWorkspaceOfDataBase(Items().GetDataBase());
        const auto uidData = Query<IUIDData>(this);
        if (!Verify(uidData, "uidData")) return;
        // The tree node is needed only for its path; without it, or without the UID data, the
        // facade is not called.
        const auto node = Query<IStyleGroupHierarchy>(uidData->Get());
        if (!Verify(node, "styleHier")) return;
        const Utils<Facade::IObjectStylesFacade> facade;
        if (!facade) return Fail();
        // The path comes from the style's node, not from the record, whose name may be the new
        // one. The facade's result goes to Fail, so an error in the edit becomes this command's
        // own.
        Fail(facade->EditObjectStyle(Data<IAttrTargetData>().Get(), &Data<IObjectStyleInfo>(), workspace,
                                     node->GetFullPath(false), 0, true));
    }

    VoString CreateName() const override { return "Edit Object Style"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(EditObjectStyleForDefaultCmd, kEditObjectStyleForDefaultCmdImpl);
