#include "host/commands/CmdUtils.h"
#include "host/document/ILayoutPageUtils.h"
#include "host/notify/ISubject.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/IStyleEditScope.h"
#include "host/styles/IStyleGroupHierarchy.h"
#include "host/styles/IStyleLayoutUtils.h"
#include "host/styles/IStyleUsageUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/commands/CObjectStyleBaseCmd.h"
#include "pageitems/basic/objectstyles/commands/StyleUsageLog.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/basic/objectstyles/upkeep/StyleUsersScope.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/state/StateIDs.h"

namespace {

/// Keeps the database's host informed that a style is being edited, for as long as it lives.
class [[nodiscard]] EditBracket {
public:
    explicit EditBracket(IDataBase* database)
        : database_(database), scope_(Query<IStyleEditScope>(GetRootRef(database))) {
        if (scope_) scope_->BeginStyleEdit();
    }
    EditBracket(const EditBracket&) = delete;
    ~EditBracket() {
        if (const Utils<ILayoutPageUtils> pages; pages) pages->EndLayoutEdit(database_);
        if (scope_) scope_->EndStyleEdit();
    }

private:
    IDataBase* database_;
    InterfacePtr<IStyleEditScope> scope_;
};

/// Gives a style a new record and new attributes, as one step: the attributes first, so that whoever hears of them
/// still sees the old name.
class EditObjectStyleCmd final : public CObjectStyleBaseCmd {
public:
    using CObjectStyleBaseCmd::CObjectStyleBaseCmd;

private:
    void Do() override {
        IDataBase* database = Items().GetDataBase();
        const EditBracket bracket(database);
        const UIDRef style = GetStyleRef();
        editedStyle_ = style.uid;
        if (!VerifyStyleReference(true)) return;
        // One parent has one child of a name: an edit that gives the style another child's name changes nothing.
        if (!Verify(IsNameFree(style, Data<IObjectStyleInfo>().GetName()),
                    "no other child of the parent has the name")) {
            return Fail();
        }

        const auto recordCmd = SubCommand(kEditObjectStyleInfoSubCmdBoss, style, "iEditInfoStyleUIDData");
        const auto targetCmd = SubCommand(kEditObjectStyleTargetSubCmdBoss, style, "iEditTargetStyleUIDData");
        if (const auto record = Query<IObjectStyleInfo>(recordCmd)) CopyStyleRecord(Data<IObjectStyleInfo>(), *record);
        const auto notify = Query<IBoolData>(this, IID_IDONOTIFYDATA);
        const auto subNotify = Query<IBoolData>(recordCmd, IID_IDONOTIFYDATA);
        if (notify && subNotify) subNotify->Set(notify->Get());
        if (const auto target = Query<IAttrTargetData>(targetCmd)) target->Set(Data<IAttrTargetData>().Get());

        if (const Utils<IStyleUsageUtils> usage; usage) {
            // The page items of the style take its new attributes together once all have been heard of, while the
            // style still holds its old ones.
            StyleUsersScope users;
            usage->NotifyStyleEdited(database, style.uid, this);
            users.ApplyAll();
        }
        if (!ErrorUtils::HasFailed() && CmdUtils::ProcessCommand(targetCmd) == kSuccess) {
            CmdUtils::ProcessCommand(recordCmd);
        }
        LogStyleEvent("Edited", database, style.uid);
        if (const Utils<IStyleLayoutUtils> layout; layout) {
            layout->NotifyStyleChange(database, style.uid, IStyleLayoutUtils::StyleNotice::kEdited);
        }
    }

    VoString CreateName() const override { return "Edit Object Style"; }

    /// Whether no child of the style's parent but the style itself has the name.
    static bool IsNameFree(const UIDRef& style, const VoString& name) {
        const auto node = Query<IStyleGroupHierarchy>(style);
        const auto parent = node ? node->QueryParent() : nullptr;
        const UID there = parent ? parent->FindByName(name) : kInvalidUID;
        return !there || there == style.uid;
    }

    InterfacePtr<ICommand> SubCommand(ClassID classID, const UIDRef& style, std::string_view missingData) const {
        auto command = CmdUtils::CreateCommand(classID);
        if (!command) return nullptr;
        command->SetItemList(Items());
        const auto uidData = Query<IUIDData>(command);
        if (Verify(uidData, missingData)) uidData->Set(style);
        return command;
    }

    UID editedStyle_;
};

/// The part of an edit that stores the record. It is undone with the edit.
class EditObjectStyleInfoSubCmd final : public CObjectStyleBaseCmd {
public:
    explicit EditObjectStyleInfoSubCmd(IVoUnknown* boss) : CObjectStyleBaseCmd(boss, Undoability::kAutoUndo) {}

private:
    void Do() override {
        const UIDRef style = GetStyleRef();
        editedStyle_ = style.uid;
        const IObjectStyleInfo& record = Data<IObjectStyleInfo>();
        const auto info = Query<IObjectStyleInfo>(style);
        const auto node = Query<IStyleGroupHierarchy>(style);
        if (!Verify(info, "iObjectStyleInfo") || !Verify(node, "styleHier")) return;
        nameChanged_ = node->GetFullPath(false) != record.GetName();

        info->SetName(record.GetName(), record.GetName().IsTranslatable());
        // A based-on style that inherits from this one would close a loop: the style keeps the one it has.
        if (Utils<IObjectStylesUtils>()->CanBeBasedOn(QueryWorkspace(), style.uid, record.GetBasedOn())) {
            info->SetBasedOn(record.GetBasedOn());
        }
        int16_t modifiers = 0;
        const VirtualKey key = record.GetKeyboardShortcut(modifiers);
        info->SetKeyboardShortcut(key, modifiers);
        info->SetTimeStamp(record.GetTimeStamp());
    }

    void DoNotify() override {
        if (const auto notify = Query<IBoolData>(this, IID_IDONOTIFYDATA); notify && !notify->Get()) return;
        const auto subject = Query<ISubject>(Items().First());
        if (!subject) return;
        auto details = std::make_unique<ListLazyNotificationData<UID>>();
        details->ItemChanged(editedStyle_);
        if (nameChanged_) Utils<IObjectStylesUtils>()->BroadcastStyleChange(Items(), this, GetClass(this), nullptr);
        subject->ModelChange({.change = kEditObjectStyleCmdBoss, .protocol = IID_IOBJECTSTYLEINFO, .changedBy = this},
                             std::move(details));
    }

    UID editedStyle_;
    bool nameChanged_ = false;
};

/// The part of an edit that stores the attributes. It is undone with the edit, and tells nobody by itself.
class EditObjectStyleTargetSubCmd final : public CObjectStyleBaseCmd {
public:
    explicit EditObjectStyleTargetSubCmd(IVoUnknown* boss) : CObjectStyleBaseCmd(boss, Undoability::kAutoUndo) {}

private:
    void Do() override {
        const UIDRef style = GetStyleRef();
        editedStyle_ = style.uid;
        if (!Verify(style.uid != kInvalidUID, "fEditObjectStyleUID != kInvalidUID")) return;
        Utils<IObjectStylesUtils>()->StoreTargetInStyle(style, Data<IAttrTargetData>().Get(),
                                                        IObjectStylesUtils::CopyMode::kReplaceAll);
    }

    void DoNotify() override {}

    UID editedStyle_;
};

}  // namespace

DEFINE_IMPLEMENTATION(EditObjectStyleCmd, kEditObjectStyleCmdImpl);
DEFINE_IMPLEMENTATION(EditObjectStyleInfoSubCmd, kEditObjectStyleInfoSubCmdImpl);
DEFINE_IMPLEMENTATION(EditObjectStyleTargetSubCmd, kEditObjectStyleTargetSubCmdImpl);
