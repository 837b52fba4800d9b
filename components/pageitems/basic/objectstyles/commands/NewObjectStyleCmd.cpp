#include "host/notify/ISubject.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/IStyleLayoutUtils.h"
#include "host/styles/StyleCmdData.h"
#include "host/styles/StylePath.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/commands/CObjectStyleBaseCmd.h"
#include "pageitems/basic/objectstyles/commands/StyleUsageLog.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

namespace {

/// Makes one style in the workspace of its item list from an attribute target, under the parent of its position data.
/// A name that is taken makes nothing, and the command still succeeds.
class NewObjectStyleCmd final : public CObjectStyleBaseCmd {
public:
    using CObjectStyleBaseCmd::CObjectStyleBaseCmd;

private:
    void Do() override {
        const IObjectStyleInfo& record = Data<IObjectStyleInfo>();
        // Every style but the root is based on another: refused before anything is made.
        if (!Verify(record.GetBasedOn() != kInvalidUID, "iSourceStyleInfo->GetBasedOn() != kInvalidUID")) {
            notifyWithItem_ = false;
            return Fail();
        }
        IDataBase* database = Items().GetDataBase();
        // A based-on link to a dead style or to some other object would leave the style inheriting from nothing.
        if (!Verify(Has<IObjectStyleInfo>(UIDRef{database, record.GetBasedOn()}),
                    "the based-on style is a live object style")) {
            notifyWithItem_ = false;
            return Fail();
        }
        // Under a style, which is a leaf, the new style would hang in no group at all.
        if (!Verify(IsGroupOrRoot(Query<IStylePositionData>(this), database),
                    "the parent is a style group or the root")) {
            notifyWithItem_ = false;
            return Fail();
        }
        if (!VerifyStyleReference(false)) {
            notifyWithItem_ = false;
            return;
        }
        newStyle_ = database->NewUID(kObjectStyleBoss);
        const UIDRef style{database, newStyle_};
        StoreRecord(record, style);
        StoreAttributes(style);
        PlaceInTree(style);
        Data<IUIDData>().Set(style);
        LogStyleEvent("Created", database, newStyle_);
        if (const Utils<IStyleLayoutUtils> layout; layout) {
            layout->NotifyStyleChange(database, newStyle_, IStyleLayoutUtils::StyleNotice::kNew);
        }
    }

    void DoNotify() override {
        const auto subject = Query<ISubject>(Items().First());
        if (!subject) return;
        LazyData details;
        if (notifyWithItem_) {
            auto added = std::make_unique<ListLazyNotificationData<UID>>();
            added->ItemAdded(newStyle_);
            details = std::move(added);
        }
        subject->ModelChange(
            {.change = kNewObjectStyleCmdBoss, .protocol = IID_IOBJECTSTYLEGROUPMANAGER, .changedBy = this},
            std::move(details));
    }

    VoString CreateName() const override { return "New Object Style"; }

    /// The parent's full path and the record's name.
    VoString GetStyleName() override {
        const VoString& name = Data<IObjectStyleInfo>().GetName();
        const auto position = Query<IStylePositionData>(this);
        const auto& parent = position ? position->GetParent() : nullptr;
        return JoinStylePath(parent ? parent->GetFullPath(false) : VoString(), name);
    }

    /// Whether the position names a style group or the root group of the database; no parent stands for the root group.
    static bool IsGroupOrRoot(const IStylePositionData* position, const IDataBase* database) {
        const auto& parent = position ? position->GetParent() : nullptr;
        if (!parent) return true;
        // A tree takes no child of another database: the style would be made, and hang in no group.
        if (GetDataBase(parent.get()) != database) return false;
        const auto type = parent->GetHierarchyType();
        return type == IStyleGroupHierarchy::kHierarchyTypeRoot ||
               type == IStyleGroupHierarchy::kHierarchyTypeStyleGroup;
    }

    static void StoreRecord(const IObjectStyleInfo& record, const UIDRef& style) {
        const auto info = Query<IObjectStyleInfo>(style);
        if (!Verify(info, "iObjectStyleInfo")) return;
        info->SetName(record.GetName(), record.GetName().IsTranslatable());
        info->SetBasedOn(record.GetBasedOn());
        int16_t modifiers = 0;
        const VirtualKey key = record.GetKeyboardShortcut(modifiers);
        info->SetKeyboardShortcut(key, modifiers);
        const GlobalTime stamp = record.GetTimeStamp();
        info->SetTimeStamp(stamp == GlobalTime{} ? GlobalTime::CurrentTime() : stamp);
    }

    void StoreAttributes(const UIDRef& style) const {
        const InterfacePtr<IVoUnknown>& target = Data<IAttrTargetData>().Get();
        if (!Verify(target, "target")) return;
        const auto from = QueryEnabledCategories(target);
        const auto to = QueryEnabledCategories(style.FindBoss());
        if (from && to) to->SetCategories(from->GetCategories());
        Utils<IObjectStylesUtils>()->StoreTargetInStyle(style, target, IObjectStylesUtils::CopyMode::kReplaceAll);
    }

    void PlaceInTree(const UIDRef& style) const {
        const auto node = Query<IStyleGroupHierarchy>(style);
        const auto position = Query<IStylePositionData>(this);
        if (!Verify(node, "styleHier") || !Verify(position, "posInfo")) return;
        InterfacePtr<IStyleGroupHierarchy> parent = position->GetParent();
        if (!parent) {
            const auto styles = QueryObjectStyles(QueryWorkspace());
            if (!Verify(styles, "sgm")) return;
            parent = styles->GetRootHierarchy();
        }
        if (Verify(parent, "parent")) parent->Add(node, position->GetPosition());
    }

    UID newStyle_;
    bool notifyWithItem_ = true;
};

}  // namespace

DEFINE_IMPLEMENTATION(NewObjectStyleCmd, kNewObjectStyleCmdImpl);
