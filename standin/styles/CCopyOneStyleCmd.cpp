#include "host/styles/CCopyOneStyleCmd.h"

#include "host/commands/CommandData.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/IStyleMappingSession.h"
#include "host/styles/StyleCmdData.h"
#include "host/styles/StyleIDs.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"

namespace {

/// The group of the path, made level by level when it is missing; the root group for an empty path.
InterfacePtr<IStyleGroupHierarchy> QueryGroup(IStyleGroupManager& styles, const IStylePositionData& position) {
    if (position.GetPath().IsEmpty()) return styles.GetRootHierarchy();
    UID group = styles.FindByName(position.GetPath());
    if (!group) {
        NewCommand make(kNewStyleSetCmdBoss, position.GetWorkspace());
        make.With<IStylePositionData>([&](IStylePositionData& where) {
            where.SetPath(position.GetPath(), position.GetWorkspace(), position.GetManagerIID());
        });
        if (make.Process() == kSuccess) group = styles.FindByName(position.GetPath());
    }
    return Query<IStyleGroupHierarchy>(position.GetWorkspace().database, group);
}

}  // namespace

void CCopyOneStyleCmd::Do() {
    const UIDRef source = Data<IUIDData>().Get();
    const auto& position = Data<IStylePositionData>();
    const UIDRef workspace = position.GetWorkspace();
    const VoIID managerIID = position.GetManagerIID() ? position.GetManagerIID() : IID_IOBJECTSTYLEGROUPMANAGER;
    const auto styles = Query<IStyleGroupManager>(workspace, managerIID);
    if (!Verify(source.Exists() && styles, "source && targetStyleGroupManager")) return Fail();
    const auto group = QueryGroup(*styles, position);
    if (!Verify(group, "the copy's group")) return Fail();

    targetDataBase_ = workspace.database;
    newStyle_ = targetDataBase_->NewUID(GetClass(source));
    const auto node = Query<IStyleGroupHierarchy>(targetDataBase_, newStyle_);
    if (!Verify(node, "the copy's hierarchy")) return Fail();
    group->Add(node, -1);
    // The copy answers to the source's shortcut, unless a style of the target answers to it already.
    const bool clashes = StyleHasSameShortcut(source, workspace.FindBoss());
    const auto from = Query<IObjectStyleInfo>(source);
    if (const auto to = Query<IObjectStyleInfo>(targetDataBase_, newStyle_); from && to) {
        int16_t modifiers = 0;
        const VirtualKey key = from->GetKeyboardShortcut(modifiers);
        to->SetKeyboardShortcut(key, modifiers);
    }
    if (clashes) ClearShortcut(targetDataBase_, newStyle_);
    SetItemList(UIDList(targetDataBase_, newStyle_));
    // Later copies of the same transfer that are based on the source, or refer to it, find the copy.
    if (const auto mapping = QuerySession<IStyleMappingSession>()) {
        mapping->RecordMapping(source.database, targetDataBase_, source.uid, newStyle_);
    }
}
