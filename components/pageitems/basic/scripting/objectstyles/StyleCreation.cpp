/*
 * Creates object styles and style groups through commands and answers the script object of the
 * result. NewStyleCommand prepares either kind in the workspace and finds the new entry again by
 * name. The other functions supply what a creation needs: an unused name, the group for a path, or
 * the answer for an entry that already exists.
 */
#include "pageitems/basic/scripting/objectstyles/StyleCreation.h"

#include "host/objectmodel/Assert.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/IStyleScriptUtils.h"
#include "host/styles/StyleCmdData.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

NewStyleCommand::NewStyleCommand(bool isStyle, InterfacePtr<IVoUnknown> workspace)
    : isStyle_(isStyle),
      workspace_(std::move(workspace)),
      command_(isStyle ? kNewObjectStyleCmdBoss : kNewStyleSetCmdBoss, UIDList(GetUIDRef(workspace_))) {}

ErrorCode NewStyleCommand::Create(ScriptCall& call, IStyleGroupManager& manager,
                                  const InterfacePtr<IStyleGroupHierarchy>& parent, const VoString& name) {
    const InterfacePtr<ICommand>& command = command_.Get();
    if (isStyle_) {
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        if (!target) return kFailure;
        // The target gets the graphic frame defaults before it is handed to the command, so a new
        // style starts with these values and is based on the root style.
        Utils<IObjectStylesUtils>()->FillTargetWithGraphicFrameDefaults(workspace_, target, false);
        const UID root = manager.GetRootStyleUID();
        command_.With<IObjectStyleInfo>([&](IObjectStyleInfo& info) {
            info.SetName(name, false);
            info.SetBasedOn(root);
            info.SetKeyboardShortcut(kVirtualNullKey, 0);
        });
        command_.Set<IAttrTargetData>(target);
    } else {
        if (!Verify(Has<IStyleSetInfo>(command), "styleSetInfo")) return kFailure;
        command_.Set<IStyleSetInfo>(name);
    }
    if (!Verify(Has<IStylePositionData>(command), "newStylePosInfo")) return kFailure;
    command_.With<IStylePositionData>([&](IStylePositionData& position) { position.SetParent(parent); });
    if (const ErrorCode error = command_.Process()) return error;

    // The entry is looked up by its name under the parent, so the name should be unique there;
    // UniqueNewName provides such a name. If the lookup fails, kFailure is returned although the
    // command has already run.
    const auto created = Query<IScript>(GetDataBase(parent), parent->FindByName(name));
    return created ? call.Answer(ScriptData::Object(created)) : kFailure;
}

VoString UniqueNewName(bool isStyle, const IStyleGroupHierarchy* parent) {
    VoString base = isStyle ? "Object Style " : "Style Set ";
    // Translation comes first, so that uniqueness is tested on the name in the user's language.
    base.Translate();
    return Utils<IStyleScriptUtils>()->MakeUniqueStyleName(parent, base);
}

InterfacePtr<IStyleGroupHierarchy> GroupOfPath(const VoString& path, IStyleGroupManager& manager,
                                               const InterfacePtr<IVoUnknown>& workspace) {
    UID group = manager.FindByName(path);
    // An existing path is reused, and a group is created only when the lookup finds nothing.
    if (!group) {
        NewCommand create(kNewStyleSetCmdBoss, UIDList(GetUIDRef(workspace)));
        if (!create) {
            Verify(false, "CreateStyle - fail to get the create new style set command interface.");
            return nullptr;
        }
        const ErrorCode error = create
                                    .With<IStylePositionData>([&](IStylePositionData& position) {
                                        position.SetPath(path, GetUIDRef(workspace), IID_IOBJECTSTYLEGROUPMANAGER);
                                    })
                                    .Process();
        if (error) return nullptr;
        // The path is looked up a second time to get the UID of the group just created.
        group = manager.FindByName(path);
        if (!Verify(group != kInvalidUID, "newParentUID != kInvalidUID")) return nullptr;
    }
    auto hierarchy = Query<IStyleGroupHierarchy>(GetDataBase(workspace), group);
    Verify(hierarchy, "tempParent");
    return hierarchy;
}

ErrorCode AnswerExisting(ScriptCall& call, const IStyleGroupHierarchy& parent, UID existing) {
    const auto script = Query<IScript>(GetDataBase(&parent), existing);
    // Nothing is created or changed here: the existing entry becomes the answer, and one without a
    // script object gives kFailure.
    return script ? call.Answer(ScriptData::Object(script)) : kFailure;
}
