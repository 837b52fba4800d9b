#include "pageitems/basic/scripting/objectstyles/StyleEdits.h"

#include "host/commands/CmdUtils.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/IStyleScriptUtils.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

ErrorCode EditStyleWithTarget(ScriptCall& call, const InterfacePtr<IVoUnknown>& target) {
    const auto style = Query<IObjectStyleInfo>(call.Object());
    const auto manager = Utils<IStyleScriptUtils>()->QueryStyleGroupManager(call.Object(), call.Context(), c_ObjectStyle);
    const auto workspace = Query<IWorkspace>(manager);
    if (!style || !workspace) return kFailure;
    NewCommand command(kEditObjectStyleCmdBoss, UIDList(GetUIDRef(workspace)));
    if (!Verify(Has<IUIDData>(command.Get()), "uidData")) return kFailure;
    return command.Set<IUIDData>(call.Item())
        .With<IObjectStyleInfo>([&](IObjectStyleInfo& edited) {
            edited.SetBasedOn(style->GetBasedOn());
            edited.SetName(style->GetName(), false);
            int16_t modifiers = 0;
            const VirtualKey key = style->GetKeyboardShortcut(modifiers);
            edited.SetKeyboardShortcut(key, modifiers);
            edited.SetTimeStamp(style->GetTimeStamp());
        })
        .Set<IAttrTargetData>(target)
        .Process();
}
