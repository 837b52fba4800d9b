#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/IStyleScriptUtils.h"
#include "host/values/Translation.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IPrivateObjectStylesFacade.h"

namespace {

/// The group of that UID in the database, or the root group of the workspace for `kInvalidUID`.
InterfacePtr<IStyleGroupHierarchy> QueryParentGroup(IDataBase* database, const IVoUnknown* workspace, UID parentGroup) {
    if (parentGroup != kInvalidUID) return Query<IStyleGroupHierarchy>(database, parentGroup);
    const auto styles = QueryObjectStyles(workspace);
    return Verify(styles, "sgm") ? styles->GetRootHierarchy() : nullptr;
}

InterfacePtr<IStyleGroupHierarchy> QueryParentGroup(const IVoUnknown* workspace, UID parentGroup) {
    return QueryParentGroup(GetDataBase(workspace), workspace, parentGroup);
}

class PrivateObjectStylesFacade final : public CVoUnknown<IPrivateObjectStylesFacade> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode CreateObjectStyle(IVoUnknown* target, IVoUnknown* workspace, const VoString& name, UID basedOn,
                                bool translatable, VirtualKey shortcut, int16_t modifiers, UID parentGroup,
                                int32_t position) const override {
        const CmdUtils::SequenceContext sequence("New Object Style");
        NewCommand command(kNewObjectStyleCmdBoss, GetUIDRef(workspace));
        command.With<IObjectStyleInfo>([&](IObjectStyleInfo& record) {
            record.SetBasedOn(basedOn);
            record.SetName(name, translatable);
            record.SetKeyboardShortcut(shortcut, modifiers);
        });
        command.Set<IAttrTargetData>(InterfacePtr<IVoUnknown>(target));
        const auto place = Query<IStylePositionData>(command.Get());
        if (Verify(place, "stylePos")) {
            const auto parent = QueryParentGroup(workspace, parentGroup);
            // A parent that is no group would leave the style at the top of the tree, where nobody asked for it.
            if (!Verify(parent, "parent")) return kFailure;
            place->SetParent(parent);
            place->SetPosition(position);
        }
        return command.Process();
    }

    ErrorCode MoveStylesAndGroups(const UIDList& stylesAndGroups, UID parentGroup, int32_t position,
                                  const std::vector<StyleRemapEntry>& remap, int32_t moveOption) const override {
        const NewCommand command(kMoveObjectStyleCmdBoss, stylesAndGroups);
        const auto place = Query<IStylePositionData>(command.Get());
        if (Verify(place, "posInfo")) {
            // `kInvalidUID` names the root group, as it does for a new style or group.
            IDataBase* database = stylesAndGroups.GetDataBase();
            const auto parent = QueryParentGroup(database, QueryWorkspace(database).get(), parentGroup);
            // Without its parent the move has nowhere to go.
            if (!Verify(parent, "parentHier")) return kFailure;
            place->SetParent(parent);
            place->SetPosition(position);
        }
        const auto remapData = Query<IStyleRemapData>(command.Get());
        if (Verify(remapData, "styleRemapData")) remapData->Set(remap, moveOption);
        // A failed move must not be committed by the sequence of whoever called: its result is passed on.
        return command.Process();
    }

    ErrorCode CreateStyleGroup(IVoUnknown* workspace, VoString name, UID parentGroup, int32_t position,
                               UID* newGroup) const override {
        const auto styles = QueryObjectStyles(workspace);
        // Without the directory the new group could not be found again, and its UID would be a guess.
        if (!Verify(styles, "sgm")) return kFailure;
        const auto parent = QueryParentGroup(workspace, parentGroup);
        // A parent that is not there leaves the group no place: nothing is made, rather than a group at the top.
        if (!Verify(parent, "parent")) return kFailure;
        const NewCommand command(kNewStyleSetCmdBoss, GetUIDRef(workspace));
        if (!command) {
            ASSERT_FUNC("CreateStyleGroup - fail to get the create new style set command interface.");
            return kFailure;
        }
        if (const auto place = Query<IStylePositionData>(command.Get())) {
            place->SetParent(parent);
            place->SetPosition(position);
        }
        if (name.IsEmpty()) {
            name = Translated("Style Set ");
            if (const Utils<IStyleScriptUtils> scripts; scripts) name = scripts->MakeUniqueNameInGroup(parent, name);
        }
        const auto setInfo = Query<IStyleSetInfo>(command.Get());
        if (Verify(setInfo, "styleSetInfo")) {
            Verify(parent->FindByName(name) == kInvalidUID, "A style group with this name already exist.");
            name.SetTranslatable(false);
            setInfo->Set(name);
        }
        const ErrorCode result = command.Process();
        Verify(newGroup, "newGroupUID");
        if (newGroup) {
            const auto root = styles->GetRootHierarchy();
            const bool underRoot = root && GetUID(parent) == root->GetRootUID();
            // A refused group has no UID: by name the style that refused it would be found.
            *newGroup = result != kSuccess ? kInvalidUID
                        : underRoot        ? styles->FindByName(name)
                                           : parent->FindByName(name);
        }
        return ErrorUtils::VoGetGlobalErrorCode();
    }

    ErrorCode RenameStyleOrGroup(const UIDRef& styleOrGroup, const VoString& newName) const override {
        const NewCommand command(kRenameStyleOrSetCmdBoss, styleOrGroup);
        // Nothing to process renames nothing: a failure of its own, not whatever error an earlier step left.
        if (!Verify(command, "renameStyelOrSetCmd")) return kFailure;
        const auto name = Query<IStringData>(command.Get());
        // Processed without a name, the command would rename to nothing: it is not processed.
        if (!Verify(name, "strData")) return kFailure;
        name->Set(newName);
        command.Process();
        return ErrorUtils::VoGetGlobalErrorCode();
    }

    ErrorCode DuplicateStyleGroup(const UIDList& groups) const override {
        const NewCommand command(kDuplicateObjectStyleGroupCmdBoss, groups);
        // Nothing to process duplicates nothing: a failure of its own, not whatever error an earlier step left.
        if (!Verify(command, "cmdDuplicateStyleGroup")) return kFailure;
        command.Process();
        return ErrorUtils::VoGetGlobalErrorCode();
    }

    ErrorCode DeleteStyleGroup(const UIDList& groups, const std::vector<StyleRemapEntry>& remap) const override {
        const NewCommand command(kDeleteObjectStyleGroupCmdBoss, groups);
        // Nothing to process deletes nothing: a failure of its own, not whatever error an earlier step left.
        if (!Verify(command, "deleteStyleGroupCmd")) return kFailure;
        if (const auto remapData = Query<IStyleRemapData>(command.Get()); Verify(remapData, "cmdData")) {
            remapData->Set(remap);
        }
        command.Process();
        return ErrorUtils::VoGetGlobalErrorCode();
    }

    ErrorCode DeleteStyles(const UIDList& styles, const std::vector<StyleRemapEntry>& remap) const override {
        if (styles.IsEmpty()) return kSuccess;
        const auto workspace = Utils<IPrivateStyleUtils>()->QueryStyleWorkspace(styles.First());
        // Told for a workspace without a directory as for none, and nothing is deleted: neither has the styles.
        if (!Verify(QueryObjectStyles(workspace), "sgm")) return kFailure;
        NewCommand command(kDeleteObjectStylesCmdBoss, GetUIDRef(workspace));
        // Nothing to process deletes nothing: a failure of its own, not whatever error an earlier step left.
        if (!Verify(command, "deleteStylesCmd")) return kFailure;
        std::vector<VoString> paths;
        for (const UIDRef style : styles) {
            const auto node = Query<IStyleGroupHierarchy>(style);
            if (Verify(node, "styleHier")) paths.push_back(node->GetFullPath(false));
        }
        if (const auto names = Query<IStringListData>(command.Get()); Verify(names, "stringListData")) {
            names->Set(std::move(paths));
        }
        if (const auto remapData = Query<IStyleRemapData>(command.Get()); Verify(remapData, "cmdData")) {
            remapData->Set(remap);
        }
        command.Process();
        return ErrorUtils::VoGetGlobalErrorCode();
    }

    ErrorCode CopyToStyleGroup(const UIDList& stylesAndGroups, const UIDRef& targetGroup) const override {
        const NewCommand command(kCopyToObjectStyleGroupCmdBoss, stylesAndGroups);
        // Nothing to process copies nothing, which is a failure.
        if (!Verify(command, "copyToGroupCmd")) return kFailure;
        const auto parent = Query<IUIDData>(command.Get());
        if (Verify(parent, "parentUIDData")) parent->Set(targetGroup);
        return command.Process();
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PrivateObjectStylesFacade, kPrivateObjectStylesFacadeImpl);
