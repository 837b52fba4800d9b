#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/CDuplicateStyleGroupCmd.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/StyleCmdData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/commands/CObjectStyleBaseCmd.h"
#include "pageitems/basic/objectstyles/commands/CObjectStyleSequenceCmd.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/ObjectStyleCmdData.h"

namespace {

/// The name under which a copy starts: a translatable name is copied as the user reads it.
VoString CopyNameOf(const IStyleGroupHierarchy& original) {
    VoString name = original.GetName(false);
    if (name.IsTranslatable()) {
        name.Translate();
        name = VoString(name.Text());
    }
    name.SetTranslatable(false);
    return Utils<IPrivateStyleUtils>()->PrepareCopyName(name);
}

/// Copies one style next to itself, at the end of its group, under a name that no style of the group has. The copy
/// has the style's attributes, categories and based-on style, but neither its shortcut nor its time stamp: the copy's
/// stamp stays 0.
class DuplicateObjectStyleCmd final : public CObjectStyleBaseCmd {
public:
    using CObjectStyleBaseCmd::CObjectStyleBaseCmd;

private:
    void Do() override {
        if (!VerifyStyleReference(true)) return;
        IDataBase* database = Items().GetDataBase();
        const UID copy = database->NewUID(kObjectStyleBoss);
        const auto workspace = QueryWorkspace();
        const auto styles = QueryObjectStyles(workspace);
        if (!Verify(styles, "sgm")) return Fail();
        // By the reference that was checked: the root style has no full path to be found by.
        const UIDRef source = GetStyleRef();
        const auto sourceRecord = Query<IObjectStyleInfo>(source);
        const auto sourceNode = Query<IStyleGroupHierarchy>(source);
        if (!Verify(sourceRecord && sourceNode, "srcStyleHier")) return Fail();
        // The root group shows the root style without holding it.
        auto parent = sourceNode->QueryParent();
        if (!parent && source.uid == styles->GetRootStyleUID()) parent = styles->GetRootHierarchy();
        if (!Verify(parent, "srcStyleParentHier")) return Fail();
        const auto copyRecord = Query<IObjectStyleInfo>(database, copy);
        if (!Verify(copyRecord, "the copy's record")) return Fail();

        const VoString name = Utils<IPrivateStyleUtils>()->GetUniqueDuplicateName(parent, CopyNameOf(*sourceNode));
        copyRecord->SetName(name, name.IsTranslatable());
        newName_ = copyRecord->GetName();
        // The root style is based on nothing; its copy is a style like any other, based on the root.
        const UID basedOn = sourceRecord->GetBasedOn();
        copyRecord->SetBasedOn(basedOn != kInvalidUID ? basedOn : styles->GetRootStyleUID());
        Utils<IObjectStylesUtils>()->CopyStyleAttrsAcrossWorkspaces(workspace, source.uid, workspace, copy);

        const auto copyNode = Query<IStyleGroupHierarchy>(database, copy);
        if (!Verify(copyNode, "styleHier")) return Fail();
        parent->Add(copyNode, -1);
        if (auto* result = Sibling<IUIDData>()) result->Set({database, copy});
    }

    void DoNotify() override {
        Utils<IObjectStylesUtils>()->BroadcastStyleGroupChange(Items(), this, GetClass(this), nullptr);
    }

    VoString CreateName() const override { return "Duplicate Object Style"; }

    VoString newName_;
};

/// Duplicates the named styles, the first first. Its name list then holds the full path of each copy, or an empty
/// name where none was made.
class DuplicateObjectStylesCmd final : public CObjectStyleSequenceCmd {
public:
    using CObjectStyleSequenceCmd::CObjectStyleSequenceCmd;

private:
    void Do() override {
        auto sequence = BeginSequence();
        const auto styles = QueryListedStyles(
            "Caller should do SetItemList(UIDList(iWS)) before processing this command. "
            "DuplicateObjectStylesCmd::Do()!");
        if (!styles) return;
        auto* names = Sibling<IStringListData>();
        if (!names) return;

        IDataBase* database = Items().GetDataBase();
        std::vector<VoString> created;
        for (const VoString& name : names->Get()) {
            VoString copyPath;
            if (!ErrorUtils::HasFailed()) {
                const NewCommand duplicate(kDuplicateObjectStyleCmdBoss, Items().First());
                const auto style = duplicate ? Query<IUIDData>(duplicate.Get()) : InterfacePtr<IUIDData>();
                if (Verify(style, "uidData")) {
                    const UID source = styles->FindByName(name);
                    style->Set({database, source});
                    if (duplicate.Process() == kSuccess && style->Get().uid != source)
                        copyPath = StylePathOf(style->Get());
                }
            }
            created.push_back(std::move(copyPath));
        }
        // The facade hands these on as the names of the copies, one for each name asked for.
        names->Set(std::move(created));
    }

    void DoNotify() override {}

    VoString CreateName() const override {
        const auto* names = Sibling<IStringListData>();
        return names && names->Get().size() >= 2 ? "Duplicate Object Styles" : "Duplicate Object Style";
    }
};

/// Duplicates style groups with the host's command; this supplies how an object style is copied into a group.
class DuplicateObjectStyleGroupCmd final : public CDuplicateStyleGroupCmd {
public:
    using CDuplicateStyleGroupCmd::CDuplicateStyleGroupCmd;

private:
    UID CopyStyleToGroup(IVoUnknown* source, IStyleGroupHierarchy* targetGroup, UID sourceStyle) override {
        if (!Verify(source && targetGroup, "toParent")) return kInvalidUID;
        IDataBase* target = GetDataBase(targetGroup);
        const UIDRef original{GetDataBase(source), sourceStyle};
        const auto record = Query<IObjectStyleInfo>(original);
        if (!Verify(record, "srcStyleInfo")) return kInvalidUID;
        const VoString name = record->GetName();
        Verify(targetGroup->FindByName(name) == kInvalidUID, "toParent->FindByName(srcStyleName) == kInvalidUID");
        NewCommand copy(kCopyOneObjectStyleCmdBoss, UIDList(target));
        copy.Set<IUIDData>(original)
            .Set<IIntData>(static_cast<int32_t>(IID_IOBJECTSTYLEGROUPMANAGER.Get()))
            .Set<IStringData>(name)
            .With<IStylePositionData>([&](IStylePositionData& where) {
                where.SetParent(InterfacePtr<IStyleGroupHierarchy>(targetGroup));
                // This host's copy finds its group by path.
                where.SetPath(targetGroup->GetFullPath(false), GetWorkspaceRef(target), IID_IOBJECTSTYLEGROUPMANAGER);
            });
        // The copy is what the command made: looked up by name, another style of that name could answer.
        const UIDList made = copy.ProcessForItems();
        if (made.IsEmpty()) return kInvalidUID;
        // The copy command puts a normal style at its place at the top; a copy made for a group stays in the group.
        const auto madeNode = Query<IStyleGroupHierarchy>(made.First());
        if (madeNode && madeNode->GetParentUID() != GetUID(targetGroup)) targetGroup->Move(madeNode, -1);
        return made.First().uid;
    }

    UID GetBasedOnUID(IDataBase* database, UID style) const override {
        const auto record = Query<IObjectStyleInfo>(database, style);
        return Verify(record, "styleInfo") ? record->GetBasedOn() : kInvalidUID;
    }

    void SetBasedOnUID(IDataBase* database, UID style, UID basedOn) override {
        if (const auto record = Query<IObjectStyleInfo>(database, style); Verify(record, "styleInfo")) {
            record->SetBasedOn(basedOn);
        }
    }

    UID GetStandInForCopy(IDataBase*, UID) const override { return kInvalidUID; }
    void GroupDuplicated(const UIDRef&, const UIDRef&) override {}
};

}  // namespace

DEFINE_IMPLEMENTATION(DuplicateObjectStyleCmd, kDuplicateObjectStyleCmdImpl);
DEFINE_IMPLEMENTATION(DuplicateObjectStylesCmd, kDuplicateObjectStylesCmdImpl);
DEFINE_IMPLEMENTATION(DuplicateObjectStyleGroupCmd, kDuplicateObjectStyleGroupCmdImpl);
