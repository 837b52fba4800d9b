#include <algorithm>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "host/commands/CmdUtils.h"
#include "host/notify/ISubject.h"
#include "host/notify/LazyNotificationData.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/CMoveStyleOrGroupCmd.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/IStyleScriptUtils.h"
#include "host/styles/StyleCmdData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/commands/CObjectStyleBaseCmd.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/basic/objectstyles/upkeep/StyleRefillScope.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/IPrivateObjectStylesFacade.h"
#include "pageitems/objectstyles/ObjectStyleCmdData.h"
#include "pageitems/state/StateIDs.h"

namespace {

using enum IStyleGroupHierarchy::HierarchyType;

void BroadcastOnGroupManager(const InterfacePtr<ISubject>& subject, ICommand* command, ClassID change,
                             LazyData details) {
    if (subject) subject->ModelChange({change, IID_IOBJECTSTYLEGROUPMANAGER, command}, std::move(details));
}

/// Moves one style to an index of the flat list of all styles. A style that moves inside the list takes every other
/// style with it into the root group, in the list's order.
class MoveObjectStyleCmd final : public CObjectStyleBaseCmd {
public:
    using CObjectStyleBaseCmd::CObjectStyleBaseCmd;

private:
    void Do() override {
        if (!VerifyStyleReference(true)) return;
        IDataBase* database = Items().GetDataBase();
        const auto styles = QueryObjectStyles(QueryWorkspace());
        if (!Verify(styles, "sgm")) return;
        moved_ = GetStyleRef().uid;
        const UID rootStyle = styles->GetRootStyleUID();
        // The root group shows the root style first without holding it: stored, it would show twice.
        if (moved_ == rootStyle) return;
        const auto root = styles->GetRootHierarchy();
        UIDList all(database);
        root->GetDescendents(all, IID_IOBJECTSTYLEINFO);
        oldIndex_ = all.Location(moved_);
        const auto* index = Sibling<IIntData>();
        int32_t newIndex = index ? index->Get() : -1;
        if (newIndex == oldIndex_) return;

        const int32_t count = all.Length();
        newIndex = std::clamp(newIndex, 0, count);
        // What the root group holds now keeps its name; a style that comes to it from a group may have to give way.
        std::vector<UID> arriving;
        for (const UID style : all.UIDs()) {
            if (style != rootStyle && ParentOf(database, style) != GetUID(root)) arriving.push_back(style);
        }
        styles->Remove(moved_);
        const auto movedNode = Query<IStyleGroupHierarchy>(database, moved_);
        if (newIndex == count) {
            if (Verify(movedNode, "styleHier")) root->Add(movedNode, -1);
            if (std::ranges::find(arriving, moved_) != arriving.end()) {
                GiveUniqueNames(*root, std::span(&moved_, 1), database);
            }
            return;
        }
        std::erase(all.UIDs(), moved_);
        for (const UID style : all.UIDs() | std::views::reverse) {
            if (style != rootStyle) styles->Remove(style);
        }
        const auto append = [&](UID style, const char* report) {
            if (style == rootStyle) return;
            if (const auto node = Query<IStyleGroupHierarchy>(database, style); Verify(node, report)) {
                root->Add(node, -1);
            }
        };
        const auto before = std::min(newIndex, all.Length());
        for (int32_t n = 0; n < before; ++n) append(all[n], "styleHier");
        append(moved_, "objStyleHier");
        for (int32_t n = before; n < all.Length(); ++n) append(all[n], "styleHier");
        GiveUniqueNames(*root, arriving, database);
    }

    static UID ParentOf(IDataBase* database, UID style) {
        const auto node = Query<IStyleGroupHierarchy>(database, style);
        return node ? node->GetParentUID() : kInvalidUID;
    }

    /// The flat list brings styles of groups into the root group, which holds no two children of one name: each of
    /// those that meets a name there takes a unique one, as a copy does. Those that were at the top keep theirs.
    static void GiveUniqueNames(const IStyleGroupHierarchy& root, std::span<const UID> arriving, IDataBase* database) {
        const std::unordered_set<UID> incoming(arriving.begin(), arriving.end());
        std::unordered_set<WideString> taken;
        for (int32_t n = 0, count = root.GetChildCount(); n < count; ++n) {
            if (incoming.contains(root.GetChildUID(n))) continue;
            if (const auto child = root.QueryChild(n)) taken.insert(child->GetName(false).Text());
        }
        for (int32_t n = 0, count = root.GetChildCount(); n < count; ++n) {
            const UID style = root.GetChildUID(n);
            if (!incoming.contains(style)) continue;
            const auto record = Query<IObjectStyleInfo>(database, style);
            const auto node = Query<IStyleGroupHierarchy>(database, style);
            if (!record || !node) continue;
            VoString name = node->GetName(false);
            if (taken.contains(name.Text())) {
                name = Utils<IPrivateStyleUtils>()->GetUniqueDuplicateName(&root, name);
                name.SetTranslatable(false);
                record->SetName(name, false);
            }
            taken.insert(name.Text());
        }
    }

    void DoNotify() override {
        BroadcastOnGroupManager(Query<ISubject>(Items().First()), this, kMoveObjectStyleToIndexCmdBoss,
                                std::make_unique<ListLazyNotificationData<UID>>());
    }

    VoString CreateName() const override { return "Move Object Style"; }

    UID moved_ = kInvalidUID;
    int32_t oldIndex_ = -1;
};

/// Moves styles and style groups into a group at a position, through the host's move; this supplies how an object
/// style or group gives way to one that comes with its name.
class MoveObjectStyleOrGroupCommand : public CMoveStyleOrGroupCmd {
public:
    using CMoveStyleOrGroupCmd::CMoveStyleOrGroupCmd;

protected:
    void Do() override {
        // The upkeep re-applies each moved style to its users: one target for each style, not for each user.
        const StyleRefillScope refills;
        CMoveStyleOrGroupCmd::Do();
    }

    void DoNotify() override {
        const auto* position = Sibling<IStylePositionData>();
        if (!Verify(position, "targetPosInfo") || !position->GetParent()) return;
        BroadcastOnGroupManager(Query<ISubject>(position->GetParent()), this, GetClass(this),
                                std::make_unique<ListLazyNotificationData<UID>>());
    }

    VoString CreateName() const override { return Items().Length() > 1 ? GetSeveralItemsName() : GetSingleItemName(); }

    bool ReplaceStyle(const UIDRef& styleToDelete, const UIDRef& replacement, int32_t, IVoUnknown* workspace,
                      bool preserveFormatting) override {
        NewCommand deletion(kDeleteObjectStyleCmdBoss, GetUIDRef(workspace));
        deletion.Set<IUIDData>(styleToDelete);
        if (!deletion) return false;
        if (const auto chosen = Query<IUIDData>(deletion.Get(), IID_IREPLACEMENTSTYLEDATA)) chosen->Set(replacement);
        const auto deletedNode = Query<IStyleGroupHierarchy>(styleToDelete);
        const auto replacementNode = Query<IStyleGroupHierarchy>(replacement);
        if (!Verify(deletedNode, "styleToDeleteHier") || !Verify(replacementNode, "styleToReplaceWithHier")) {
            return false;
        }
        // Two styles of one name in one group: the deletion would not know which of them replaces.
        if (deletedNode->GetParentUID() == replacementNode->GetParentUID() &&
            deletedNode->GetName(false).Text() == replacementNode->GetName(false).Text()) {
            const auto record = Query<IObjectStyleInfo>(styleToDelete);
            const auto parent = deletedNode->QueryParent();
            if (Verify(record, "objDelStyleInfo") && Verify(parent, "parentHier")) {
                record->SetName(Utils<IStyleScriptUtils>()->MakeUniqueNameInGroup(parent, record->GetName()), false);
            }
        }
        return deletion.SetAt<IStringData>(IID_IREPLACESTYLENAMEDATA, replacementNode->GetFullPath(false))
                   .Set<IBoolData>(preserveFormatting)
                   .SetAt<IBoolData>(IID_IDONOTIFYDATA, true)
                   .Process() == kSuccess;
    }

    bool DeleteStyleGroup(UID group, UID, IVoUnknown* anyObject, const std::vector<StyleRemapEntry>& entries) override {
        const NewCommand deletion(kDeleteObjectStyleGroupCmdBoss, UIDList(GetDataBase(anyObject), group));
        if (!Verify(deletion, "cmdDeleteStyleGroup")) return false;
        const auto remap = Query<IStyleRemapData>(deletion.Get());
        if (!Verify(remap, "styleRemapData")) return false;
        remap->Set(entries);
        deletion.Process();
        return !ErrorUtils::HasFailed();
    }

    void RenameStyleOrGroup(const UIDRef& styleOrGroup, const VoString& newName) override {
        switch (Utils<IPrivateStyleUtils>()->GetHierarchyTypeOf(styleOrGroup)) {
            case kHierarchyTypeStyle:
                if (const auto record = Query<IObjectStyleInfo>(styleOrGroup); Verify(record, "styleInfo")) {
                    record->SetName(newName, false);
                }
                return;
            case kHierarchyTypeStyleGroup:
                // This host keeps a group's name in its tree node, which only its rename command sets.
                NewCommand(kRenameStyleOrSetCmdBoss, styleOrGroup).Set<IStringData>(newName).Process();
                return;
            default: ASSERT_FUNC("Not supported now");
        }
    }

    void CollectStyles(const IStyleGroupHierarchy& hierarchy, UIDList& styles) override {
        hierarchy.GetDescendents(styles, IID_IOBJECTSTYLEINFO);
    }
};

class MoveObjectStylesCmd final : public MoveObjectStyleOrGroupCommand {
public:
    using MoveObjectStyleOrGroupCommand::MoveObjectStyleOrGroupCommand;

private:
    VoString GetSingleItemName() const override { return "Move Object Style"; }
    VoString GetSeveralItemsName() const override { return "Move Object Styles"; }
};

class MoveObjectStyleGroupCmd final : public MoveObjectStyleOrGroupCommand {
public:
    using MoveObjectStyleOrGroupCommand::MoveObjectStyleOrGroupCommand;

private:
    VoString GetSingleItemName() const override { return "Move Object Style Group"; }
    VoString GetSeveralItemsName() const override { return "Move Object Style Groups"; }
};

/// Copies styles and whole groups to the end of a group. A copy keeps its name unless the group has a child of that
/// name; copies of styles copied together are based on each other as their originals are.
class CopyToObjectStyleGroupCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        copies_.clear();
        if (!Verify(Items().Length() > 0, "itemList->Length() > 0")) return;
        const auto workspace = Utils<IPrivateStyleUtils>()->QueryStyleWorkspace(Items().First());
        const auto* target = Sibling<IUIDData>();
        if (!Verify(target, "uidData")) return;
        const auto group = Query<IStyleGroupHierarchy>(target->Get());
        if (!Verify(group, "targetHier") || !Verify(workspace, "ws")) return;
        // Copies are made in the database of their originals: in a group of another document they would hang nowhere.
        if (!Verify(Items().GetDataBase() == target->Get().database, "Source doesn't belong to the Target hierarchy")) {
            return Fail();
        }
        UIDList ancestors(target->Get().database);
        group->GetAncestors(ancestors, IID_ISTYLEGROUPHIERARCHY);
        const std::unordered_set<UID> above(ancestors.UIDs().begin(), ancestors.UIDs().end());

        for (const UIDRef item : Items()) {
            if (item.uid == target->Get().uid) return Fail(kStyleGroupIntoItselfError);
            if (above.contains(item.uid)) return Fail(kStyleGroupIntoDescendantError);
            CopyInto(item, *group, workspace.get());
            if (ErrorUtils::HasFailed()) return;
        }
        RelinkBasedOn(target->Get().database, workspace.get());
    }

    void CopyInto(const UIDRef& item, IStyleGroupHierarchy& group, IWorkspace* workspace) {
        if (item.uid == GetUID(&group)) return;
        const auto node = Query<IStyleGroupHierarchy>(item);
        if (!Verify(node, "styleHier")) return;
        // A copy from another tree, or into a style, would hang nowhere: told, and left out. The root group shows the
        // root style without holding it.
        const auto styles = QueryObjectStyles(workspace);
        const bool isRootStyle = styles && item.uid == styles->GetRootStyleUID();
        if (!isRootStyle &&
            !Verify(node->GetRootUID() == group.GetRootUID(), "Source doesn't belong to the Target hierarchy")) {
            return;
        }
        if (!Verify(
                group.GetHierarchyType() == kHierarchyTypeStyleGroup || group.GetHierarchyType() == kHierarchyTypeRoot,
                "targetGroupHier->GetHierarchyType() == IStyleGroupHierarchy::kHierarchyTypeStyleGroup || "
                "targetGroupHier->GetHierarchyType() == IStyleGroupHierarchy::kHierarchyTypeRoot")) {
            return;
        }
        const VoString name = CopyName(*node, group);
        IDataBase* database = item.database;
        if (node->GetHierarchyType() == kHierarchyTypeStyle) {
            const auto record = Query<IObjectStyleInfo>(item);
            if (!Verify(record, "srcStyleInfo")) return;
            const UID copy = database->NewUID(kObjectStyleBoss);
            const auto copyRecord = Query<IObjectStyleInfo>(database, copy);
            if (!Verify(copyRecord, "the copy's record")) return;
            copyRecord->SetName(name, false);
            copyRecord->SetBasedOn(record->GetBasedOn());
            Utils<IObjectStylesUtils>()->CopyStyleAttrsAcrossWorkspaces(workspace, item.uid, workspace, copy);
            const auto copyNode = Query<IStyleGroupHierarchy>(database, copy);
            if (!Verify(copyNode, "styleHier")) return;
            group.Add(copyNode, -1);
            NoteName(group, name);
            copies_.emplace_back(item.uid, copy);
        } else if (node->GetHierarchyType() == kHierarchyTypeStyleGroup) {
            UID made;
            const ErrorCode result =
                Utils<IPrivateObjectStylesFacade>()->CreateStyleGroup(workspace, name, GetUID(&group), -1, &made);
            // Without its group, nothing sound follows for what it holds.
            if (!Verify(result == kSuccess && made != kInvalidUID, "newStyleGroupUID != kInvalidUID")) return;
            NoteName(group, name);
            const auto madeNode = Query<IStyleGroupHierarchy>(database, made);
            if (!madeNode) return;
            for (int32_t n = 0, count = node->GetChildCount(); n < count; ++n) {
                CopyInto({database, node->GetChildUID(n)}, *madeNode, workspace);
            }
        }
    }

    /// The source's name, as read, unless the group has a child of that name: then a copy name that it lacks.
    VoString CopyName(const IStyleGroupHierarchy& node, const IStyleGroupHierarchy& group) {
        VoString name = node.GetName(false);
        if (name.IsTranslatable()) {
            name.Translate();
            name = VoString(name.Text());
        }
        name.SetTranslatable(false);
        const Utils<IPrivateStyleUtils> utils;
        name = utils->PrepareCopyName(name);
        if (NamesIn(group).contains(name.Text())) name = utils->GetUniqueDuplicateName(&group, name);
        name.SetTranslatable(false);
        return name;
    }

    /// The names of a group's children, gathered once: its own index is rebuilt after every change.
    std::unordered_set<WideString>& NamesIn(const IStyleGroupHierarchy& group) {
        const auto [known, isNew] = names_.try_emplace(GetUID(&group));
        if (isNew) {
            for (int32_t n = 0, count = group.GetChildCount(); n < count; ++n) {
                if (const auto child = group.QueryChild(n)) known->second.insert(child->GetName(false).Text());
            }
        }
        return known->second;
    }

    void NoteName(const IStyleGroupHierarchy& group, const VoString& name) { NamesIn(group).insert(name.Text()); }

    /// Copies based on a style copied in this command are based on its copy; the rest keep their based-on style.
    void RelinkBasedOn(IDataBase* database, IWorkspace* workspace) const {
        std::unordered_map<UID, UID> copyOf;
        for (const auto& [source, copy] : copies_) copyOf.try_emplace(source, copy);
        const auto styles = QueryObjectStyles(workspace);
        const UID rootStyle = styles ? styles->GetRootStyleUID() : kInvalidUID;
        for (const auto& [source, copy] : copies_) {
            const auto record = Query<IObjectStyleInfo>(database, copy);
            if (!record) continue;
            const auto copied = copyOf.find(record->GetBasedOn());
            UID basedOn = copied != copyOf.end() ? copied->second : record->GetBasedOn();
            // The root style is based on nothing; its copy is a style like any other, based on the root.
            if (basedOn == kInvalidUID) basedOn = rootStyle;
            record->SetBasedOn(basedOn);
        }
    }

    void DoNotify() override {
        const auto workspace = Utils<IPrivateStyleUtils>()->QueryStyleWorkspace(Items().First());
        if (!Verify(workspace, "ssm") || !Query<ISubject>(workspace)) return;
        auto details = std::make_unique<ListLazyNotificationData<UID>>();
        for (const auto& [source, copy] : copies_) details->ItemAdded(copy);
        Utils<IObjectStylesUtils>()->BroadcastStyleGroupChange(Items(), this, GetClass(this), std::move(details));
    }

    VoString CreateName() const override { return "Copy To Group Command"; }

    std::vector<std::pair<UID, UID>> copies_;  ///< Source and copy, in the order of copying.
    std::unordered_map<UID, std::unordered_set<WideString>> names_;
};

/// Sorts the styles and groups of the root group by name, with the host's sort flag.
class SortObjectStyleCmd final : public CObjectStyleBaseCmd {
public:
    using CObjectStyleBaseCmd::CObjectStyleBaseCmd;

private:
    void Do() override {
        const auto styles = QueryObjectStyles(Query<IWorkspace>(Items().First()));
        if (!Verify(styles, "sgm")) return;
        const auto* flag = Sibling<IIntData>();
        if (!Verify(flag, "flag")) return;
        styles->GetRootHierarchy()->Sort(flag->Get());
    }

    void DoNotify() override {
        BroadcastOnGroupManager(Query<ISubject>(Items().First()), this, kSortObjectStyleCmdBoss, nullptr);
    }

    VoString CreateName() const override { return "Sort Object Style"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(MoveObjectStyleCmd, kMoveObjectStyleCmdImpl);
DEFINE_IMPLEMENTATION(MoveObjectStylesCmd, kMoveObjectStylesCmdImpl);
DEFINE_IMPLEMENTATION(MoveObjectStyleGroupCmd, kMoveObjectStyleGroupCmdImpl);
DEFINE_IMPLEMENTATION(CopyToObjectStyleGroupCmd, kCopyToObjectStyleGroupCmdImpl);
DEFINE_IMPLEMENTATION(SortObjectStyleCmd, kSortObjectStyleCmdImpl);
