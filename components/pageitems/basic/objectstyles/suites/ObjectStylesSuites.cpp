/*
 * Carries out object-style work for three kinds of selection: none, page items and text. Each
 * class fills in the same base with its own workspace, its own target and its own way to apply and
 * edit a style. With nothing selected, edits and applications become commands on the workspace
 * defaults; with page items they go through a facade; with text they do nothing and report
 * success. The permission methods follow the same split: the defaults agree to create and apply,
 * page items are examined, and text refuses.
 */
#include "host/commands/CmdUtils.h"
#include "host/items/IHierarchy.h"
#include "host/selection/IStyleApplyVeto.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/StyleIDs.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/objectstyles/suites/CObjectStylesSuite.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/basic/selection/SelectionExt.h"
#include "pageitems/geometry/IStandOffUtils.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/ObjectStyleCmdData.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/queries/IPageItemUtils.h"

namespace {

using StyleUtils = Utils<IObjectStylesUtils>;

// An object without the flag interface reads as off, so a missing flag leads to the graphic-frame
// default.
bool FlagOf(const IVoUnknown* boss, VoIID iid) {
    const auto flag = Query<IBoolData>(boss, iid);
    return flag && flag->Get();
}

/// Nothing is selected: the suite stands for the defaults of its workspace, and through the workspace's two flags for
/// the default text-frame or frame-grid style in place of the graphic-frame one.
class ObjectStylesSuiteDefaultCSB final : public CObjectStylesSuite {
public:
    using CObjectStylesSuite::CObjectStylesSuite;

    bool CanCreateObjectStyle() const override { return true; }
    bool CanApplyObjectStyle() const override { return true; }
    bool CanBreakLinkToObjectStyle() const override { return false; }
    ErrorCode BreakLinkToObjectStyle() override { return kSuccess; }

    ErrorCode EditObjectStyle(IObjectStyleInfo* info, IVoUnknown* attributeTarget, const VoString& styleName,
                              int32_t creatorIDOffset) override {
        const CmdUtils::SequenceContext sequence("Edit Object Style");
        if (!Verify(info && attributeTarget, "iObjectStyleInfo != nil || target != nil")) return kFailure;
        const UID style = FindStyleUID(styleName);
        // Takes the same record that is copied into the command further down, so it must come
        // first. A failure ends the edit before a command exists.
        if (!RebaseOnTransientStyle(*info, style)) return kFailure;
        const auto command = CmdUtils::CreateCommand(kEditObjectStyleForDefaultCmdBoss);
        if (!command) return kCommandNotCreatedError;
        // Shifts the creator ID only for a positive offset: ID 1000 with offset 3 becomes 1003,
        // while 0 or a negative offset leaves it as created.
        if (creatorIDOffset > 0) command->SetCreatorID(ClassID(command->GetCreatorID().Get() + creatorIDOffset));
        const auto workspace = QueryWorkspace();
        // The command carries its input on its own interfaces, and everything has to be set before
        // ProcessCommand runs it. Missing target, record, flag or suite interfaces are passed
        // over, but without the UID data the command could not be told which style to edit, so
        // that one ends in failure.
        if (const auto target = Query<IAttrTargetData>(command)) target->Set(InterfacePtr<IVoUnknown>(attributeTarget));
        if (const auto record = Query<IObjectStyleInfo>(command)) CopyStyleRecord(*info, *record);
        const auto uidData = Query<IUIDData>(command);
        if (!Verify(uidData, "uidData")) return kFailure;
        uidData->Set({GetDataBase(workspace), style});
        if (const auto notify = Query<IBoolData>(command)) notify->Set(true);
        if (const auto asking = Query<IEditingSuiteData>(command, IID_IEDITINGSUITEDATA)) {
            asking->Set(InterfacePtr<IVoUnknown>(const_cast<ObjectStylesSuiteDefaultCSB*>(this)));
        }
        command->SetItemList(UIDList(GetUIDRef(workspace)));
        return CmdUtils::ProcessCommand(command);
    }

    InterfacePtr<IWorkspace> QueryWorkspace() const override { return Query<IWorkspace>(this); }
    InterfacePtr<IVoUnknown> QueryTargetBoss() const override { return Query<IVoUnknown>(this); }

    // An unknown name has nothing to give the defaults, and the command's result is answered: a failure is not
    // success. With both flags the text-frame default is meant, so the grid flag counts only without the text flag.
    ErrorCode ApplyObjectStyleToTarget(const VoString& styleName, bool /*useDefaultStyle*/,
                                       const std::vector<CategoryID>& categories, bool /*resetUndefinedCategories*/,
                                       bool /*spare*/) override {
        const auto styles = QueryStyles();
        const UID style = FindStyleUID(styleName);
        if (!styles || style == kInvalidUID) return kFailure;
        const auto workspace = QueryWorkspace();
        const auto target = NewTarget();
        if (!target) return kFailure;
        StyleUtils()->FillTargetFromStyle({GetDataBase(workspace), style}, target, styles->GetRootStyleUID());
        const bool text = FlagOf(this, IID_ITEXTSTYLEDEFAULTFLAG), grid = FlagOf(this, IID_IGRIDSTYLEDEFAULTFLAG);
        const StyleUtils utils;
        // Neither flag leads to the first command. With the text flag alone, or with both flags,
        // the last argument of the second is false; with the grid flag alone it is true.
        const auto command = !text && !grid
                                 ? utils->CreateApplyStyleToDefaultsCmd(workspace, styleName, true, target, categories)
                                 : utils->CreateChangeDefaultTextFrameStyleCmd(workspace, styleName, true, target,
                                                                               categories, grid && !text);
        return CmdUtils::ProcessCommand(command);
    }
};

/// Page items are selected: the suite works on them, as far as they can carry a style and are not locked.
class ObjectStylesSuiteLayoutCSB final : public CObjectStylesSuite {
public:
    using CObjectStylesSuite::CObjectStylesSuite;

    /// The selected items as expanded for styles, without stand-offs and locked items.
    void GetTargetItems(UIDList& items) const {
        // A missing layout target gives an empty list, which the methods below read as nothing to
        // work on. The items are expanded first and filtered afterwards, so stand-offs and locked
        // items that the expansion brings in are removed too.
        const auto* target = Sibling<ILayoutTarget>();
        items = Verify(target, "layoutTarget") ? target->GetExpandedItemList(IID_IOBJECTSTYLEUIDDATA) : UIDList();
        Utils<IStandOffUtils>()->StripStandOffs(items);
        Utils<IPageItemUtils>()->RemoveLockedItems(items);
    }

    bool HasObjectStyleTarget() const override { return !TargetItems().IsEmpty(); }

    bool CanCreateObjectStyle() const override {
        // A single item is enough by itself. Otherwise the selection must show fewer than two
        // style names and must not be mixed: two items with differently named styles are refused.
        if (TargetItems().Length() == 1) return true;
        return AppliedNames().size() < 2 && !IsSelectionMixed();
    }

    bool CanApplyObjectStyle() const override {
        UIDList items = TargetItems();
        // Narrows a local list, so the other methods still count these items. One item left over
        // is enough: of three items with two inline in a locked story, the third keeps the answer
        // open for the vetoes.
        items.RemoveIf([](const UIDRef& item) {
            return Utils<IPageItemTypeUtils>()->IsInlineInLockedStory(Query<IHierarchy>(item));
        });
        if (items.IsEmpty()) return false;
        for (const VoIID veto : {IID_ISTYLEAPPLYVETO, IID_ISECONDSTYLEAPPLYVETO}) {
            // An absent veto counts as consent; one objection is enough to refuse.
            if (const auto* asked = Sibling<IStyleApplyVeto>(veto); asked && asked->VetoesStyleApply()) return false;
        }
        return true;
    }

    bool CanBreakLinkToObjectStyle() const override {
        const auto items = TargetItems();
        return !items.IsEmpty() && StyleUtils()->AnyItemHasObjectStyle(QueryWorkspace(), items);
    }

    ErrorCode BreakLinkToObjectStyle() override {
        const auto command = CmdUtils::CreateCommand(kUnlinkObjectStyleCmdBoss);
        if (command) command->SetItemList(TargetItems());
        return CmdUtils::ProcessCommand(command);
    }

    bool SelectionUsesNormalGridStyle() const override {
        // One item whose style has exactly this name is enough. Items without style data, or whose
        // style has no info, are skipped.
        for (const UIDRef item : TargetItems()) {
            const auto applied = Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA);
            const auto info = applied ? Query<IObjectStyleInfo>(applied->Get()) : nullptr;
            if (info && info->GetName().Text() == u"[Normal Grid]") return true;
        }
        return false;
    }

    ErrorCode EditObjectStyle(IObjectStyleInfo* info, IVoUnknown* attributeTarget, const VoString& styleName,
                              int32_t creatorIDOffset) override {
        const CmdUtils::SequenceContext sequence("Edit Object Style");
        if (!Verify(info && attributeTarget, "iObjectStyleInfo != nil || target != nil")) return kFailure;
        if (!RebaseOnTransientStyle(*info, FindStyleUID(styleName))) return kFailure;
        return ThroughFacade([&](const auto& facade) {
            return facade.EditObjectStyle(attributeTarget, info, QueryWorkspace(), styleName, creatorIDOffset, true);
        });
    }

    InterfacePtr<IWorkspace> QueryWorkspace() const override {
        IDataBase* database = TargetItems().GetDataBase();
        // When the selected items are all locked or stand-offs, the working list can be left
        // without a database. The unfiltered selection is asked then, so the workspace is still
        // found for such a selection.
        if (const auto* target = Sibling<ILayoutTarget>(); !database && target) {
            database = target->GetItemList(StandOffFilter::kKeep, LockFilter::kKeep).GetDataBase();
        }
        return database ? StyleUtils()->QueryWorkspaceOfDataBase(database) : nullptr;
    }

    InterfacePtr<IVoUnknown> QueryTargetBoss() const override {
        const auto* selected = Sibling<ILayoutTarget>();
        auto targeting = CreateObject<ILayoutTarget>(kLayoutTargetBoss);
        if (!Verify(selected && targeting, "layoutTarget && targetingBoss")) return nullptr;
        // Locked items stay in this target, although TargetItems drops them. The new object is
        // given its database before it takes the items.
        const UIDList items = selected->GetItemList(StandOffFilter::kStrip, LockFilter::kKeep);
        targeting->Initialize(items.GetDataBase());
        targeting->SetItems(items);
        return Query<IVoUnknown>(targeting);
    }

    // An unknown style applies nothing, and the facade's own result is answered: the global error code could hold a
    // failure from before, or read its 1 as success.
    ErrorCode ApplyObjectStyleToTarget(const VoString& styleName, bool useDefaultStyle,
                                       const std::vector<CategoryID>& categories, bool resetUndefinedCategories,
                                       bool /*spare*/) override {
        const auto styles = QueryStyles();
        if (!styles) return kFailure;
        // The default style takes precedence over the name, which is then not even looked up.
        const UID style = useDefaultStyle ? styles->GetDefaultStyleUID() : FindStyleUID(styleName);
        if (style == kInvalidUID) return kFailure;
        const UIDList items = TargetItems();
        // The style is checked before the items: an unknown style fails even with nothing to apply
        // it to, while a valid style with no usable item counts as success.
        if (items.IsEmpty()) return kSuccess;
        return ThroughFacade([&](const auto& facade) {
            return facade.ApplyObjectStyle(items, QueryWorkspace(), style, categories, resetUndefinedCategories);
        });
    }

private:
    UIDList TargetItems() const {
        // The list is built afresh at each call and not kept, so it follows changes of selection
        // and locks; a method that needs it twice does better to hold on to its copy.
        UIDList items;
        GetTargetItems(items);
        return items;
    }
};

/// Text is selected: styles cannot be applied to it, but the style list works on the text's document.
class ObjectStylesSuiteTextCSB final : public CObjectStylesSuite {
public:
    using CObjectStylesSuite::CObjectStylesSuite;

    bool CanCreateObjectStyle() const override { return false; }
    // Requests that do nothing here answer kSuccess, not kFailure, so a text selection is not
    // reported as an error.
    ErrorCode EditObjectStyle(IObjectStyleInfo*, IVoUnknown*, const VoString&, int32_t) override { return kSuccess; }
    bool CanApplyObjectStyle() const override { return false; }
    ErrorCode ClearObjectStyleOverrides() override { return kSuccess; }
    bool CanClearAttributesNotDefinedInStyle() const override { return false; }
    bool CanRedefineObjectStyle() const override { return false; }
    bool HasObjectStyleOverrides() const override { return false; }
    ErrorCode RedefineObjectStyle() override { return kSuccess; }
    bool CanBreakLinkToObjectStyle() const override { return false; }
    ErrorCode BreakLinkToObjectStyle() override { return kSuccess; }
    bool HasOverridesAgainstStyle(UID) const override { return false; }
    bool HasOverridesAgainstStyleName(const VoString&) const override { return false; }

    InterfacePtr<IWorkspace> QueryWorkspace() const override {
        const auto* selection = Sibling<IConcreteSelection>();
        if (!Verify(selection, "iConcreteSelection != nil")) return nullptr;
        return StyleUtils()->QueryWorkspaceOfDataBase(selection->GetSelectionDataBase());
    }
    InterfacePtr<IVoUnknown> QueryTargetBoss() const override { return Query<IVoUnknown>(this); }
    ErrorCode ApplyObjectStyleToTarget(const VoString&, bool, const std::vector<CategoryID>&, bool, bool) override {
        return kSuccess;
    }
};

}  // namespace

// The default and the page-item suites are registered twice, plain and wrapped in SelectionExt;
// the text suite is registered only plain.
DEFINE_IMPLEMENTATION(ObjectStylesSuiteDefaultCSB, kObjectStylesSuiteDefaultCSBImpl);
DEFINE_IMPLEMENTATION(SelectionExt<ObjectStylesSuiteDefaultCSB>, kObjectStylesSuiteDefaultCSBExtImpl);
DEFINE_IMPLEMENTATION(ObjectStylesSuiteLayoutCSB, kObjectStylesSuiteLayoutCSBImpl);
DEFINE_IMPLEMENTATION(SelectionExt<ObjectStylesSuiteLayoutCSB>, kObjectStylesSuiteLayoutCSBExtImpl);
DEFINE_IMPLEMENTATION(ObjectStylesSuiteTextCSB, kObjectStylesSuiteTextCSBImpl);
