#include "host/styles/CCopyOneStyleCmd.h"

#include "host/commands/CommandData.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/IStyleMappingSession.h"
#include "host/styles/StyleCmdData.h"
#include "host/styles/StyleIDs.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "styles/StylePaths.h"

namespace {

/// The group of the path, made level by level when it is missing; the root group for an empty path. Where a style
/// holds the name of a level, " copy" is appended until the name is a group's or nobody's.
InterfacePtr<IStyleGroupHierarchy> QueryGroup(IStyleGroupManager& styles, const IStylePositionData& position) {
    IDataBase* database = position.GetWorkspace().database;
    const Utils<IPrivateStyleUtils> nodes;
    InterfacePtr<IStyleGroupHierarchy> group = styles.GetRootHierarchy();
    for (VoString name : SplitStylePath(position.GetPath())) {
        if (!group) return nullptr;
        UID child = group->FindByName(name);
        // A style is a leaf: a copy put under it would hang in no group.
        while (child &&
               nodes->GetHierarchyTypeOf({database, child}) != IStyleGroupHierarchy::kHierarchyTypeStyleGroup) {
            name = VoString(name.Text()).Append(VoString(u" copy"));
            child = group->FindByName(name);
        }
        if (!child) {
            NewCommand make(kNewStyleSetCmdBoss, position.GetWorkspace());
            make.Set<IStyleSetInfo>(name).With<IStylePositionData>([&](IStylePositionData& where) {
                where.SetParent(group);
                where.SetPosition(-1);
            });
            if (make.Process() == kSuccess) child = Query<IUIDData>(make.Get())->Get().uid;
        }
        group = Query<IStyleGroupHierarchy>(database, child);
    }
    return group;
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
