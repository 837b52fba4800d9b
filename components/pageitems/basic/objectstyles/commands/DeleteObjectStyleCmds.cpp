#include "host/commands/CmdUtils.h"
#include "host/notify/ISubject.h"
#include "host/notify/LazyNotificationData.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/CDeleteStyleGroupCmd.h"
#include "host/styles/IStyleMappingSession.h"
#include "host/styles/IStyleUsageUtils.h"
#include "host/styles/StyleCmdData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/commands/CObjectStyleBaseCmd.h"
#include "pageitems/basic/objectstyles/commands/CObjectStyleSequenceCmd.h"
#include "pageitems/basic/objectstyles/support/ObjectStyleNames.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/basic/objectstyles/upkeep/StyleUsersScope.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/ObjectStyleCmdData.h"
#include "pageitems/state/StateIDs.h"

namespace {

constexpr int32_t kFirstDeletableAtRoot = 3;

bool NotifyFlagOf(const IVoUnknown* command) {
    const auto flag = Query<IBoolData>(command, IID_IDONOTIFYDATA);
    return flag && flag->Get();
}

/// Deletes one style. Its users take the replacement: the page items are linked to it, with its attributes unless
/// formatting is preserved, and the styles based on it and the defaults follow through the style's reference notice.
class DeleteObjectStyleCmd final : public CObjectStyleBaseCmd {
public:
    using CObjectStyleBaseCmd::CObjectStyleBaseCmd;

private:
    void Do() override {
        // Set only once the style may go: a refused deletion must not be broadcast after Do.
        proceed_ = false;
        if (!VerifyStyleReference(true)) return;
        IDataBase* database = Items().GetDataBase();
        const auto workspace = QueryWorkspace();
        const auto styles = QueryObjectStyles(workspace);
        if (!Verify(styles, "sgm")) return;
        deleted_ = GetStyleRef().uid;

        const auto node = Query<IStyleGroupHierarchy>(database, deleted_);
        if (!Verify(node, "styleHier")) return;
        const auto parent = node->QueryParent();
        if (parent && parent == styles->GetRootHierarchy() &&
            !Verify(deleted_ != kInvalidUID && !IsAmongFirstPlaces(*parent, deleted_),
                    "(fDeletedObjectStyleUID != kInvalidUID) && (styleIndex >= 3)")) {
            return;
        }
        proceed_ = true;
        DoNotify();

        bool preserveFormatting = FindReplacement(*styles);
        if (!replacement_) {
            replacement_ = DefaultReplacement(*styles);
            preserveFormatting = true;
            if (auto* flag = Sibling<IBoolData>()) flag->Set(true);
            if (auto* name = Sibling<IStringData>(IID_IREPLACESTYLENAMEDATA)) {
                name->Set(StylePathOf({database, replacement_}));
            }
        }

        if (auto* rebased = Sibling<IUIDListData>(IID_IREBASEDSTYLESLIST)) rebased->Set(UIDList(database));
        if (const Utils<IStyleUsageUtils> usage; usage) {
            const AffectedItemsScope affected(Sibling<IUIDListData>(IID_IPAGEITEMSAFFECTEDBYDELETEDSTYLE));
            usage->NotifyStyleDeleted(database, deleted_, this);
        }
        if (!RelinkItems(workspace.get(), preserveFormatting)) {
            proceed_ = false;
            return;
        }

        styles->Remove(deleted_);
        NewCommand(kDeleteUIDsCmdBoss, UIDList(database, deleted_)).Process();
        RecordTransfer();
    }

    /// Whether the style stands in one of the first places of the group. Asked of those places alone: the group's
    /// index of all its children is built anew after each deletion.
    static bool IsAmongFirstPlaces(const IStyleGroupHierarchy& group, UID style) {
        for (int32_t place = 0; place < kFirstDeletableAtRoot; ++place) {
            if (group.GetChildUID(place) == style) return true;
        }
        return false;
    }

    /// The replacement that the command names, and whether the items keep their formatting.
    bool FindReplacement(const IStyleGroupManager& styles) {
        replacement_ = kInvalidUID;
        const auto* name = Sibling<IStringData>(IID_IREPLACESTYLENAMEDATA);
        if (name && !name->Get().IsEmpty()) {
            auto match = IStyleGroupManager::StyleNameMatch::kNoMatch;
            replacement_ = styles.FindByName(name->Get(), &match);
            const auto* chosen = Sibling<IUIDData>(IID_IREPLACEMENTSTYLEDATA);
            if (match == IStyleGroupManager::StyleNameMatch::kAmbiguousMatch && chosen && chosen->Get().uid) {
                replacement_ = chosen->Get().uid;
            }
        }
        // A style cannot stand in for itself, and only a style can stand in: else its users keep a dead UID.
        if (replacement_ == deleted_ || !Has<IObjectStyleInfo>(UIDRef{Items().GetDataBase(), replacement_})) {
            replacement_ = kInvalidUID;
        }
        const auto* flag = Sibling<IBoolData>();
        return flag && flag->Get();
    }

    /// The normal style of the default that goes, else the root style.
    UID DefaultReplacement(IStyleGroupManager& styles) const {
        UID chosen = kInvalidUID;
        if (deleted_ == styles.GetDefaultStyleUID()) {
            chosen = styles.FindByName(kNormalGraphicsFrameStyleName);
        } else if (deleted_ == styles.GetDefaultTextFrameStyleUID()) {
            chosen = styles.FindByName(kNormalTextFrameStyleName);
        } else if (deleted_ == styles.GetDefaultGridStyleUID()) {
            chosen = styles.FindByName(kNormalGridStyleName);
        }
        // A renamed normal style is not found; the deleted style may itself be the normal one.
        if (chosen == deleted_ || !Has<IObjectStyleInfo>(UIDRef{Items().GetDataBase(), chosen})) {
            chosen = styles.GetRootStyleUID();
        }
        return chosen;
    }

    /// False when giving the items the replacement's attributes failed, and the style must stay.
    bool RelinkItems(IVoUnknown* workspace, bool preserveFormatting) {
        const auto* affected = Sibling<IUIDListData>(IID_IPAGEITEMSAFFECTEDBYDELETEDSTYLE);
        if (!affected || affected->Get().IsEmpty()) return true;
        IDataBase* database = Items().GetDataBase();
        if (!Verify(database == affected->Get().GetDataBase(),
                    "db == iPageItemsAffectedByDeletedStyle->at(0).GetDataBase()")) {
            return true;
        }
        const UIDList& items = affected->Get();
        const Utils<IObjectStylesUtils> utils;
        if (!preserveFormatting) {
            const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
            utils->FillTargetFromStyle({database, replacement_}, target.get(), kInvalidUID);
            utils->ApplyStyleAttrsToItems(items, target.get(), workspace, {});
            if (ErrorUtils::HasFailed()) return false;
        }
        const NewCommand apply(kApplyObjectStyleCmdBoss, items);
        if (const auto style = Query<IUIDData>(apply.Get()); Verify(style, "uidData")) {
            style->Set({database, replacement_});
        }
        apply.Process();
        return true;
    }

    /// While styles move between documents, the transfer learns what the deleted style's users now name.
    void RecordTransfer() const {
        const auto transfer = QuerySession<IStyleMappingSession>();
        if (!transfer || !transfer->GetSourceDataBase() || !transfer->GetTargetDataBase()) return;
        const auto* name = Sibling<IStringData>(IID_IREPLACESTYLENAMEDATA);
        const VoString replacementName = name ? name->Get() : VoString();
        if (!Verify(!replacementName.IsEmpty(), "replaceStyleName != kNullString")) return;
        IDataBase* source = transfer->GetSourceDataBase();
        const auto sourceStyles = QueryObjectStyles(Utils<IObjectStylesUtils>()->QueryWorkspaceOfDataBase(source));
        const UID found = sourceStyles ? sourceStyles->FindByName(replacementName) : kInvalidUID;
        if (found) transfer->RecordMapping(source, transfer->GetTargetDataBase(), found, replacement_);
    }

    void DoNotify() override {
        if (!NotifyFlagOf(this) || !proceed_ || !Items().GetDataBase()->IsValidUID(deleted_)) return;
        auto details = std::make_unique<ListLazyNotificationData<UID>>();
        details->ItemDeleted(deleted_);
        Utils<IObjectStylesUtils>()->BroadcastStyleGroupChange(Items(), this, GetClass(this), std::move(details));
    }

    bool VerifyStyleReference(bool mustExist) {
        if (!CObjectStyleBaseCmd::VerifyStyleReference(mustExist)) return false;
        return !Utils<IObjectStylesUtils>()->IsBuiltInStyleName(GetStyleName());
    }

    VoString CreateName() const override { return "Delete Object Style"; }

    UID deleted_ = kInvalidUID;
    UID replacement_ = kInvalidUID;
    bool proceed_ = true;
};

/// Deletes the named styles, the last first, each with the replacement of its remap entry.
class DeleteObjectStylesCmd final : public CObjectStyleSequenceCmd {
public:
    using CObjectStyleSequenceCmd::CObjectStyleSequenceCmd;

private:
    void Do() override {
        auto sequence = BeginSequence();
        const auto styles = QueryListedStyles(
            "Caller should do SetItemList(UIDList(iWS)) before processing this command. DeleteObjectStylesCmd::Do()!");
        if (!styles) return;
        const auto* remapData = Sibling<IStyleRemapData>();
        if (!Verify(remapData, "styleRemapData")) return;
        std::unordered_map<UID, StyleRemapEntry> remap;
        for (const StyleRemapEntry& entry : remapData->GetEntries()) remap.try_emplace(entry.style, entry);
        const bool notify = NotifyFlagOf(this);
        const auto* names = Sibling<IStringListData>();
        if (!names) return;

        IDataBase* database = Items().GetDataBase();
        // Found before anything goes: each deletion makes the next lookup build the tree's name index anew.
        std::vector<UID> found;
        found.reserve(names->Get().size());
        for (const VoString& name : names->Get()) found.push_back(styles->FindByName(name));
        for (std::size_t n = names->Get().size(); n-- > 0;) {
            if (ErrorUtils::HasFailed()) break;
            // A name that found a style deleted since may now find another of that name.
            const UID style = database->IsValidUID(found[n]) ? found[n] : styles->FindByName(names->Get()[n]);
            if (!Verify(style != kInvalidUID, "styleUID != kInvalidUID")) continue;
            const auto entry = remap.find(style);
            UID replacement = entry != remap.end() ? entry->second.replacement : kInvalidUID;
            const bool preserveFormatting = entry != remap.end() && entry->second.preserveFormatting;
            VoString replacementName;
            // A replacement deleted earlier in the list is none, as for a group.
            if (Has<IStyleGroupHierarchy>(UIDRef{database, replacement})) {
                replacementName = StylePathOf({database, replacement});
            } else if (database->IsValidUID(replacement)) {
                ASSERT_FUNC("replaceHier");
            }
            NewCommand(kDeleteObjectStyleCmdBoss, Items().First())
                .Set<IUIDData>(UIDRef{database, style})
                .SetAt<IStringData>(IID_IREPLACESTYLENAMEDATA, replacementName)
                .Set<IBoolData>(preserveFormatting)
                .SetAt<IBoolData>(IID_IDONOTIFYDATA, notify)
                .Process();
        }
    }

    void DoNotify() override {}

    VoString CreateName() const override {
        const auto* names = Sibling<IStringListData>();
        return names && names->Get().size() >= 2 ? "Delete Object Styles" : "Delete Object Style";
    }
};

/// Deletes style groups with the styles inside them; the group broadcasts once for all.
class DeleteObjectStyleGroupCmd final : public CDeleteStyleGroupCmd {
public:
    explicit DeleteObjectStyleGroupCmd(IVoUnknown* boss) : CDeleteStyleGroupCmd(boss, kDeleteObjectStyleGroupCmdBoss) {}

private:
    ErrorCode DeleteStyle(const UIDRef& style, const UIDRef& replacement, bool preserveFormatting) override {
        const auto workspace = QueryDataBaseWorkspace(style.database);
        VoString replacementName;
        if (Has<IStyleGroupHierarchy>(replacement)) {
            replacementName = StylePathOf(replacement);
        } else {
            preserveFormatting = true;
        }
        return NewCommand(kDeleteObjectStyleCmdBoss, GetUIDRef(workspace))
            .Set<IUIDData>(style)
            .SetAt<IStringData>(IID_IREPLACESTYLENAMEDATA, replacementName)
            .Set<IBoolData>(preserveFormatting)
            .SetAt<IBoolData>(IID_IDONOTIFYDATA, false)
            .Process();
    }

    void DoNotify() override {
        const auto workspace = Utils<IObjectStylesUtils>()->QueryWorkspaceOfDataBase(Items().GetDataBase());
        if (const auto subject = Query<ISubject>(workspace)) {
            subject->ModelChange({kDeleteObjectStyleGroupCmdBoss, IID_IOBJECTSTYLEGROUPMANAGER, this});
        }
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(DeleteObjectStyleCmd, kDeleteObjectStyleCmdImpl);
DEFINE_IMPLEMENTATION(DeleteObjectStylesCmd, kDeleteObjectStylesCmdImpl);
DEFINE_IMPLEMENTATION(DeleteObjectStyleGroupCmd, kDeleteObjectStyleGroupCmdImpl);
