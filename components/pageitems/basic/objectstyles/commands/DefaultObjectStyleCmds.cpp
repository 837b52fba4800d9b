#include <optional>

#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/notify/ISubject.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/IStyleGroupManager.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/commands/CObjectStyleBaseCmd.h"
#include "pageitems/basic/objectstyles/support/GridLocale.h"
#include "pageitems/basic/objectstyles/support/ObjectStyleNames.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/ObjectStyleCmdData.h"

// The commands that choose a workspace's default styles. Those that may also give the defaults a style's attributes
// tell of the new default before they make it, while the old one is still in place.

namespace {

/// Tells the workspace that the default moved from `oldDefault` to `newDefault`; nothing when it did not move.
void BroadcastNewDefault(ICommand& command, ClassID change, IDataBase* database, UID oldDefault, UID newDefault) {
    const auto subject = Query<ISubject>(command.GetItemList().First());
    if (!subject || oldDefault == newDefault) return;
    auto details = std::make_unique<ListLazyNotificationData<UID>>();
    const UIDRef old{database, oldDefault};
    if (oldDefault != kInvalidUID && Has<IObjectStyleInfo>(old)) {
        const auto node = Query<IStyleGroupHierarchy>(old);
        if (Verify(node, "styleHier") && !node->GetFullPath(false).IsEmpty()) details->ItemChanged(oldDefault);
    }
    details->ItemChanged(newDefault);
    subject->ModelChange({.change = change, .protocol = IID_IOBJECTSTYLEINFO, .changedBy = &command},
                         std::move(details));
}

/// Makes the inner command that writes the defaults: `kInvalidUID` leaves a default as it is.
ErrorCode ChangeDefaults(const IVoUnknown* workspace, ClassID creator, UID graphicFrame, UID textFrameOrGrid,
                         std::optional<bool> frameGrid = std::nullopt) {
    const UIDRef ws = GetUIDRef(workspace);
    NewCommand inner(kInnerChangeDefaultStylesCmdBoss, ws);
    if (!inner) return kFailure;
    inner.Get()->SetCreatorID(creator);
    inner.Set<IUIDListData>(UIDList(ws.database, {ws.uid, graphicFrame, textFrameOrGrid}));
    if (frameGrid) inner.SetAt<IBoolData>(IID_IDEFAULTFRAMEGRIDFLAG, *frameGrid);
    return inner.Process();
}

/// Gives the target, for as long as it lives, other enabled categories, and then its own back.
class [[nodiscard]] TemporaryCategories {
public:
    TemporaryCategories(IObjStylesAttrCategoriesList& list, const std::vector<CategoryID>& categories)
        : list_(list), saved_(list.GetCategories()) {
        list_.SetCategories(categories);
    }
    TemporaryCategories(const TemporaryCategories&) = delete;
    ~TemporaryCategories() { list_.SetCategories(saved_); }

private:
    IObjStylesAttrCategoriesList& list_;
    std::vector<CategoryID> saved_;
};

/// Makes the named style the default of graphic frames; with the apply flag the graphic defaults take its attributes
/// of the categories that the attribute target enables.
class ApplyObjStyleToDefaultsCmd final : public CObjectStyleBaseCmd {
public:
    using CObjectStyleBaseCmd::CObjectStyleBaseCmd;

private:
    void Do() override {
        IDataBase* database = Items().GetDataBase();
        const UID style = FindStyleByName(GetStyleName());
        // A group named for the default would be given to every new frame as its style: refused before the broadcast.
        if (!AcceptsAsStyle({database, style})) return;
        DoNotify();
        const auto workspace = QueryWorkspace();
        if (Data<IBoolData>(IID_IAPPLYATTRSFLAG).Get()) ApplyAttributes(workspace, {database, style});
        Fail(ChangeDefaults(workspace, kApplyObjStyleToDefaultsCmdBoss, style, kInvalidUID));
    }

    void DoNotify() override {
        const auto styles = QueryObjectStyles(QueryWorkspace());
        if (!Query<ISubject>(Items().First()) || !Verify(styles, "sgm")) return;
        // A new workspace has no default before its first one, which is not worth a report.
        const UID oldDefault = styles->GetDefaultStyleUID();
        // By the reference found in `Do`: on undo and redo of a move the name may lead elsewhere, or nowhere.
        const UID newDefault = GetStyleRef().uid;
        Verify(newDefault != kInvalidUID, "applyObjectStyleUID != kInvalidUID");
        BroadcastNewDefault(*this, kApplyObjStyleToDefaultsCmdBoss, Items().GetDataBase(), oldDefault, newDefault);
    }

    VoString CreateName() const override { return "Apply Object Style"; }

    void ApplyAttributes(IVoUnknown* workspace, const UIDRef& style) const {
        const IVoUnknown* target = Data<IAttrTargetData>().Get();
        const auto targetCategories = QueryEnabledCategories(target);
        if (!Verify(QueryEnabledCategories(style.FindBoss()), "categoryList") || !Verify(targetCategories, "target"))
            return;
        std::vector<CategoryID> graphic = Utils<IObjectStylesUtils>()->GetAllGraphicDefaultsCategories();
        for (auto i = graphic.size(); i-- > 0;) {
            if (!targetCategories->HasCategory(graphic[i])) graphic.erase(graphic.begin() + i);
        }
        const TemporaryCategories onlyGraphic(*targetCategories, graphic);
        Utils<IObjectStylesUtils>()->ApplyStyleAttrsToDefaults(Data<IAttrTargetData>().Get(), workspace,
                                                               Data<ICategoryIDListData>().Get());
    }
};

/// Makes the named style the default of text frames, or with the grid flag of frame grids; with the apply flag the
/// text defaults take its attributes. The default of graphic frames stays as it was.
class ChangeDefaultTFObjStyleCmd final : public CObjectStyleBaseCmd {
public:
    using CObjectStyleBaseCmd::CObjectStyleBaseCmd;

private:
    void Do() override {
        const UID style = FindStyleByName(GetStyleName());
        // As for the graphic-frame default: a group is no style for new frames.
        if (!AcceptsAsStyle({Items().GetDataBase(), style})) return;
        DoNotify();
        const auto workspace = QueryWorkspace();
        const auto styles = QueryObjectStyles(workspace);
        if (!Verify(styles, "sgm")) return;
        UID graphicFrameDefault;
        const bool applies = Data<IBoolData>(IID_IAPPLYATTRSFLAG).Get();
        if (applies) {
            graphicFrameDefault = styles->GetDefaultStyleUID();
            if (!ApplyAttributes(workspace, *styles)) return;
        }
        Fail(ChangeDefaults(workspace, kChangeDefaultTFObjStyleCmdBoss, graphicFrameDefault, style, IsForGrid()));
        // The inner command leaves a default alone for kInvalidUID, so an unset graphic-frame default would keep the
        // text default that stood in for it: it is unset again here.
        if (applies && graphicFrameDefault == kInvalidUID && styles->GetDefaultStyleUID() != kInvalidUID) {
            styles->SetDefaultStyleUID(kInvalidUID);
        }
    }

    void DoNotify() override {
        const auto workspace = QueryWorkspace();
        const auto styles = QueryObjectStyles(workspace);
        if (!Query<ISubject>(Items().First()) || !Verify(styles, "sgm")) return;
        const bool forGrid = IsForGrid();
        if (forGrid && GetStyleName() == kNormalGridStyleName && !IsGridDocument()) return;
        const UID oldDefault = forGrid ? styles->GetDefaultGridStyleUID() : styles->GetDefaultTextFrameStyleUID();
        const UID newDefault = FindStyleByName(GetStyleName());
        Verify(newDefault != kInvalidUID, "applyObjectStyleUID != kInvalidUID");
        BroadcastNewDefault(*this, kChangeDefaultTFObjStyleCmdBoss, Items().GetDataBase(), oldDefault, newDefault);
    }

    VoString CreateName() const override { return "Apply Object Style"; }

    bool IsForGrid() const {
        const auto flag = Query<IBoolData>(this, IID_IDEFAULTFRAMEGRIDFLAG);
        return flag && flag->Get();
    }

    bool IsGridDocument() const {
        const auto flag = QueryGridLocaleFlag(GetRootRef(Items().GetDataBase()));
        return flag ? flag->Get() : IsGridLocale();
    }

    /// The text defaults take the target's attributes while the graphic-frame default stands in for the text one.
    bool ApplyAttributes(IVoUnknown* workspace, IStyleGroupManager& styles) const {
        IVoUnknown* target = Data<IAttrTargetData>().Get();
        const auto targetCategories = QueryEnabledCategories(target);
        if (!Verify(targetCategories, "tempStyleForCategoryChange")) return false;
        const TemporaryCategories allText(*targetCategories,
                                          Utils<IObjectStylesUtils>()->GetAllTextDefaultsCategories());
        const UID textDefault = IsForGrid() ? styles.GetDefaultGridStyleUID() : styles.GetDefaultTextFrameStyleUID();
        const ErrorCode result = ChangeDefaults(workspace, kChangeDefaultTFObjStyleCmdBoss, textDefault, kInvalidUID);
        Fail(result);
        if (result != kSuccess) return false;
        Utils<IObjectStylesUtils>()->ApplyStyleAttrsToDefaults(target, workspace, Data<ICategoryIDListData>().Get());
        return true;
    }
};

/// Writes the defaults that its list of three names: the workspace, the graphic-frame default and the text-frame or,
/// with the grid flag, the frame-grid default.
class InnerChangeDefaultStylesCmd final : public CObjectStyleBaseCmd {
public:
    using CObjectStyleBaseCmd::CObjectStyleBaseCmd;

private:
    void Do() override {
        const auto styles = QueryObjectStyles(QueryWorkspace());
        const UIDList& defaults = Data<IUIDListData>().Get();
        if (!Verify(styles, "sgm") || !Verify(defaults.Length() == 3, "defaultsList->Length() == 3")) return;
        const UID graphicFrame = defaults.UIDs()[1];
        const UID textFrameOrGrid = defaults.UIDs()[2];
        if (graphicFrame != kInvalidUID) styles->SetDefaultStyleUID(graphicFrame);
        if (textFrameOrGrid == kInvalidUID) return;
        const auto grid = Query<IBoolData>(this, IID_IDEFAULTFRAMEGRIDFLAG);
        if (!Verify(grid, "frameGridFlag")) return;
        if (grid->Get()) {
            styles->SetDefaultGridStyleUID(textFrameOrGrid);
        } else {
            styles->SetDefaultTextFrameStyleUID(textFrameOrGrid);
        }
    }

    void DoNotify() override {}
    VoString CreateName() const override { return "Apply Object Style"; }
};

/// Makes the named style the default of graphic frames, and nothing more.
class SetDefaultObjectStyleCmd final : public CObjectStyleBaseCmd {
public:
    using CObjectStyleBaseCmd::CObjectStyleBaseCmd;

private:
    void Do() override {
        if (!VerifyStyleReference(true)) return;
        const auto styles = QueryObjectStyles(QueryWorkspace());
        if (!Verify(styles, "sgm")) return;
        previousDefault_ = styles->SetDefaultStyleUID(FindStyleByName(GetStyleName()));
    }

    void DoNotify() override {
        const auto subject = Query<ISubject>(Items().First());
        if (subject) {
            subject->ModelChange(
                {.change = kSetDefaultObjectStyleCmdBoss, .protocol = IID_IOBJECTSTYLEINFO, .changedBy = this});
        }
    }

    VoString CreateName() const override { return "Set Default Object Style"; }

    UID previousDefault_;
};

}  // namespace

DEFINE_IMPLEMENTATION(ApplyObjStyleToDefaultsCmd, kApplyObjStyleToDefaultsCmdImpl);
DEFINE_IMPLEMENTATION(ChangeDefaultTFObjStyleCmd, kChangeDefaultTFObjStyleCmdImpl);
DEFINE_IMPLEMENTATION(InnerChangeDefaultStylesCmd, kInnerChangeDefaultStylesCmdImpl);
DEFINE_IMPLEMENTATION(SetDefaultObjectStyleCmd, kSetDefaultObjectStyleCmdImpl);
