#include <ranges>

#include "host/commands/Command.h"
#include "host/document/IDocument.h"
#include "host/notify/ISubject.h"
#include "host/styles/CStyleGroupHierarchy.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleCmdData.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "structure/Ownership.h"
#include "styles/StylePaths.h"

namespace {

void Broadcast(const Command& command, const UIDRef& workspace, ClassID change) {
    if (const auto subject = Query<ISubject>(workspace)) {
        subject->ModelChange({change, IID_IOBJECTSTYLEGROUPMANAGER, const_cast<Command*>(&command)});
    }
}

/// Makes a style group: one named by `IStyleSetInfo` under the parent of `IStylePositionData`, or each missing group
/// of the position data's path. The new group, the innermost of a path, goes to `IUIDData` when the command has one.
/// A group of the name that is there already is the answer, and nothing is made; a style of the name fails.
class NewStyleSetCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const auto& position = Data<IStylePositionData>();
        const auto manager = Manager(position);
        if (!Verify(manager != nullptr, "the workspace's style group manager")) return Fail();
        const UID group = position.GetPath().IsEmpty() ? MakeNamed(*manager, position) : MakePath(*manager, position);
        if (!group) return Fail();
        if (auto* result = Sibling<IUIDData>()) result->Set({Items().GetDataBase(), group});
    }

    void DoNotify() override { Broadcast(*this, Items().First(), kNewStyleSetCmdBoss); }
    VoString CreateName() const override { return "New Style Group"; }

    InterfacePtr<IStyleGroupManager> Manager(const IStylePositionData& position) const {
        if (position.GetParent()) return position.GetParent()->QueryStyleGroupManager();
        const VoIID iid = position.GetManagerIID() ? position.GetManagerIID() : IID_IOBJECTSTYLEGROUPMANAGER;
        return Query<IStyleGroupManager>(position.GetWorkspace() ? position.GetWorkspace() : Items().First(), iid);
    }

    UID MakeNamed(IStyleGroupManager& manager, const IStylePositionData& position) const {
        const InterfacePtr<IStyleGroupHierarchy> parent =
            position.GetParent() ? position.GetParent() : manager.GetRootHierarchy();
        const auto* name = Sibling<IStyleSetInfo>();
        if (!parent || !Verify(name && !name->Get().IsEmpty(), "styleSetInfo")) return kInvalidUID;
        // Under a style, a leaf, or in another database's tree, the new group would hang in no group at all.
        if (!Verify(parent->GetHierarchyType() != IStyleGroupHierarchy::kHierarchyTypeStyle &&
                        GetDataBase(parent.get()) == Items().GetDataBase(),
                    "the parent is a style group or the root")) {
            return kInvalidUID;
        }
        // One parent has one child of a name: a group of that name is the one asked for, a style of it refuses.
        if (const UID there = parent->FindByName(name->Get())) {
            const auto node = Query<IStyleGroupHierarchy>(Items().GetDataBase(), there);
            const bool isGroup = node && node->GetHierarchyType() == IStyleGroupHierarchy::kHierarchyTypeStyleGroup;
            return isGroup ? there : kInvalidUID;
        }
        return MakeGroup(manager, *parent, name->Get(), position.GetPosition());
    }

    /// Level by level, each missing group at the end of its parent.
    UID MakePath(IStyleGroupManager& manager, const IStylePositionData& position) const {
        InterfacePtr<IStyleGroupHierarchy> parent = manager.GetRootHierarchy();
        UID group;
        for (const VoString& name : SplitStylePath(position.GetPath())) {
            if (!parent) return kInvalidUID;
            group = parent->FindByName(name);
            if (!group) group = MakeGroup(manager, *parent, name, -1);
            parent = Query<IStyleGroupHierarchy>(Items().GetDataBase(), group);
            // A style of that name is a leaf: a group made under it would hang in no group at all.
            if (parent && !Verify(parent->GetHierarchyType() != IStyleGroupHierarchy::kHierarchyTypeStyle,
                                  "each level of the path is a group")) {
                return kInvalidUID;
            }
        }
        return group;
    }

    UID MakeGroup(IStyleGroupManager& manager, IStyleGroupHierarchy& parent, const VoString& name,
                  int32_t position) const {
        IDataBase* database = Items().GetDataBase();
        const UID group = database->NewUID(manager.GetStyleGroupClass());
        const auto node = Query<IStyleGroupHierarchy>(database, group);
        auto* groupNode = dynamic_cast<CStyleGroupHierarchy*>(node.get());
        if (!Verify(groupNode != nullptr, "the group's hierarchy")) return kInvalidUID;
        groupNode->SetGroupName(name);
        parent.Add(node, position);
        return group;
    }
};

/// Renames the listed style or group to `IStringData`, which is then not translatable.
class RenameStyleOrSetCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        if (!Verify(Items().Length() == 1, "one style or group")) return Fail();
        VoString name = Data<IStringData>().Get();
        name.SetTranslatable(false);
        // One parent has one child of a name: a name that another child there has renames nothing.
        if (const auto node = Query<IStyleGroupHierarchy>(Items().First())) {
            const auto parent = node->QueryParent();
            const UID there = parent ? parent->FindByName(name) : kInvalidUID;
            if (!Verify(!there || there == Items().First().uid, "no other child of the parent has the name")) {
                return Fail();
            }
        }
        if (const auto style = Query<IObjectStyleInfo>(Items().First())) return style->SetName(name, false);
        const auto node = Query<IStyleGroupHierarchy>(Items().First());
        auto* group = dynamic_cast<CStyleGroupHierarchy*>(node.get());
        if (!group || node->GetHierarchyType() != IStyleGroupHierarchy::kHierarchyTypeStyleGroup) return Fail();
        group->SetGroupName(name);
    }

    void DoNotify() override { Broadcast(*this, GetWorkspaceRef(Items().GetDataBase()), kRenameStyleOrSetCmdBoss); }
    VoString CreateName() const override { return "Rename"; }
};

/// Deletes the listed objects with all that they own, first taking each out of its tree of styles.
class DeleteUIDsCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        for (const UIDRef object : Items()) {
            const auto node = Query<IStyleGroupHierarchy>(object);
            if (const auto parent = node ? node->QueryParent() : nullptr) parent->Remove(node);
            if (object.Exists()) DeleteWithOwned(object);
        }
    }
    VoString CreateName() const override { return "Delete"; }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(NewStyleSetCmd);
DEFINE_HOST_IMPLEMENTATION(RenameStyleOrSetCmd);
DEFINE_HOST_IMPLEMENTATION(DeleteUIDsCmd);
