#include "pageitems/basic/scripting/objectstyles/StyleEdit.h"

#include "host/commands/CmdUtils.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/IStyleGroupHierarchy.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

InterfacePtr<IVoUnknown> NewTargetFromStyle(const UIDRef& style) {
    auto target = CreateObject<IVoUnknown>(kObjectStyleAttrTargetBoss, IID_IVOUNKNOWN);
    const Utils<IObjectStylesUtils> styles;
    if (!target || !styles) return nullptr;
    styles->FillTargetFromStyle(style, target, kInvalidUID);
    return target;
}

InterfacePtr<ICommand> NewStyleEditCommand(const UIDRef& workspace, const UIDRef& style,
                                           const RecordChange& changeRecord, const TargetChange& changeTarget) {
    const auto current = Query<IObjectStyleInfo>(style);
    const auto target = NewTargetFromStyle(style);
    if (!current || !target) return nullptr;
    if (changeTarget) changeTarget(*target);
    NewCommand command(kEditObjectStyleCmdBoss, UIDList(workspace));
    if (!command) return nullptr;
    const auto uidData = Query<IUIDData>(command.Get());
    if (!Verify(uidData != nullptr, "uidData")) return nullptr;
    uidData->Set(style);
    command
        .With<IObjectStyleInfo>([&](IObjectStyleInfo& record) {
            CopyStyleRecord(*current, record);
            record.SetName(current->GetName(), false);
            if (changeRecord) changeRecord(record);
        })
        .Set<IAttrTargetData>(target);
    return command.Get();
}

ErrorCode EditStyleRecord(const UIDRef& workspace, const UIDRef& style, const RecordChange& changeRecord,
                          const TargetChange& changeTarget) {
    const auto command = NewStyleEditCommand(workspace, style, changeRecord, changeTarget);
    return command ? CmdUtils::ProcessCommand(command) : kFailure;
}

ErrorCode EditStyleTarget(const RequestContext& context, IScript* style, const TargetChange& change) {
    const auto workspace = Utils<IPrivateScriptUtils>()->QueryWorkspace(style, context);
    const auto target = NewTargetFromStyle(GetUIDRef(style));
    const auto record = Query<IObjectStyleInfo>(style);
    const Utils<Facade::IObjectStylesFacade> facade;
    if (!workspace || !target || !record || !facade) return kFailure;
    change(*target);
    Verify(Has<IStyleGroupHierarchy>(style), "styleHier");
    return facade->EditObjectStyle(target, record, workspace, StylePathOf(GetUIDRef(style)), 0, true);
}
