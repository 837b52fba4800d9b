#include <unordered_set>

#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/document/ISpread.h"
#include "host/document/ISpreadList.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/commands/CObjectStyleBaseCmd.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/ObjectStyleCmdData.h"

namespace {

/// Gives each listed page item that can name a style the root style; attributes stay.
void LinkToRootStyle(const UIDList& items, UID rootStyle) {
    for (const UIDRef item : items) {
        if (const auto applied = Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA))
            applied->Set({item.database, rootStyle});
    }
}

/// Redefines the listed styles as copies of another style's definition: its based-on style, attributes and enabled
/// categories. Their names, shortcuts and time stamps stay, and their page items are not touched.
class ReplaceObjectStylesCmd final : public CObjectStyleBaseCmd {
public:
    using CObjectStyleBaseCmd::CObjectStyleBaseCmd;

private:
    void Do() override {
        const auto* newName = Sibling<IStringData>(IID_INEWOBJECTSTYLEDATA);
        if (!newName || newName->Get().IsEmpty()) {
            ASSERT_FUNC("ReplaceObjectStyleCmd::Do() - invalid source style name!");
            return Fail();
        }
        const auto workspace = QueryWorkspace();
        const auto styles = QueryObjectStyles(workspace);
        IDataBase* database = Items().GetDataBase();
        const UID replacing = FindStyleByName(newName->Get());
        if (!AcceptsAsStyle({database, replacing})) return;
        const auto record = Query<IObjectStyleInfo>(database, replacing);
        // Without the style whose definition they take, the others have nothing to take.
        if (!Verify(styles && record, "the replacing style")) return Fail();
        const auto* oldNames = Sibling<IStringListData>(IID_IOLDOBJECTSTYLEDATA);
        if (!oldNames) return;
        // Judged before anything changes: a group among them is refused, and with it the whole replacement.
        for (const VoString& name : oldNames->Get()) {
            if (!AcceptsAsStyle({database, FindStyleByName(name)})) return;
        }

        const UID rootStyle = styles->GetRootStyleUID();
        const UID basedOn = record->GetBasedOn();
        const Utils<IObjectStylesUtils> utils;
        for (const VoString& name : oldNames->Get()) {
            const UID replaced = FindStyleByName(name);
            // A name that finds no style has nothing to redefine; a style redefined as itself stays as it is.
            const auto replacedRecord = Query<IObjectStyleInfo>(database, replaced);
            if (!replacedRecord || replaced == replacing) continue;
            // A based-on link that would close a cycle, or give the root style a parent, stays as it was.
            if (replaced != rootStyle && utils->CanBeBasedOn(workspace, replaced, basedOn)) {
                replacedRecord->SetBasedOn(basedOn);
            }
            utils->CopyStyleAttrsAcrossWorkspaces(workspace, replacing, workspace, replaced);
        }
    }

    void DoNotify() override { Utils<IObjectStylesUtils>()->BroadcastStyleGroupChange(Items(), this, {}, nullptr); }

    VoString CreateName() const override { return "Replace Object Style"; }
};

/// Links page items to the style through the apply command's broadcast; the subclasses choose the items.
class CUnlinkObjectStyleCmd : public CObjectStyleBaseCmd {
public:
    using CObjectStyleBaseCmd::CObjectStyleBaseCmd;

protected:
    void DoNotify() override {
        Utils<IObjectStylesUtils>()->BroadcastStyleChange(Items(), this, GetClass(this), nullptr);
    }

    VoString CreateName() const override { return "Unlink Object Style"; }
};

/// Links the listed page items to the root style "[None]", keeping their attributes.
class UnlinkObjectStyleCmd final : public CUnlinkObjectStyleCmd {
public:
    using CUnlinkObjectStyleCmd::CUnlinkObjectStyleCmd;

private:
    void Do() override {
        IDataBase* database = Items().GetDataBase();
        if (!Verify(HasItems() && database, "UnlinkObjectStyleCmd::Do - itemList != nil && db != nil ")) return;
        const auto document = QueryDocument(database);
        const auto workspace = document ? Query<IWorkspace>(document->GetDocWorkSpace()) : QueryWorkspace();
        const auto styles = QueryObjectStyles(workspace);
        const UID rootStyle = styles ? styles->GetRootStyleUID() : kInvalidUID;
        if (!Verify(rootStyle != kInvalidUID, "rootStyle != kInvalidUID")) return;
        LinkToRootStyle(Items(), rootStyle);
    }
};

/// Links every page item of the document that uses one of the named styles to the root style, keeping its
/// attributes: items on the pages, nested ones too, but not those on the pasteboard.
class BreaklinkWithObjectStylesCmd final : public CUnlinkObjectStyleCmd {
public:
    using CUnlinkObjectStyleCmd::CUnlinkObjectStyleCmd;

private:
    void Do() override {
        const auto workspace = QueryWorkspace();
        const auto styles = QueryObjectStyles(workspace);
        if (!Verify(styles, "sgm")) return;
        const UID rootStyle = styles->GetRootStyleUID();
        std::unordered_set<UID> unlinked;
        IDataBase* database = GetDataBase(workspace);
        if (const auto* names = Sibling<IStringListData>()) {
            for (const VoString& name : names->Get()) {
                const UID style = styles->FindByName(name);
                // A group named among the styles is refused before any item changes.
                if (!AcceptsAsStyle({database, style})) return;
                if (style) unlinked.insert(style);
            }
        }
        const auto document = QueryDocument(database);
        const auto spreads = Query<ISpreadList>(document);
        if (!document || !spreads || unlinked.empty()) return;

        UIDList items(database);
        for (const UIDRef spreadRef : spreads->GetSpreads()) {
            const auto spread = Query<ISpread>(spreadRef);
            if (!spread) continue;
            for (int32_t page = 0, pages = spread->GetNumPages(); page < pages; ++page) {
                for (const UIDRef top : spread->GetItemsOnPage(page, {.page = false, .pasteboard = false})) {
                    const auto hierarchy = Query<IHierarchy>(top);
                    if (!hierarchy) continue;
                    for (const UIDRef item : hierarchy->GetDescendents(IID_IOBJECTSTYLEUIDDATA, true)) {
                        const auto applied = Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA);
                        if (applied && unlinked.contains(applied->Get().uid)) items.Append(item.uid);
                    }
                }
            }
        }
        LinkToRootStyle(items, rootStyle);
    }
};

/// Sets the named grid that a style's frame grids refer to. It makes no undo step of its own. This host asks no command
/// whether it may run with little memory, so there is no `LowMemIsOK`.
class UpdateNamedGridForObjectStyleCmd final : public Command {
public:
    explicit UpdateNamedGridForObjectStyleCmd(IVoUnknown* boss) : Command(boss, Undoability::kAutoUndo) {}

private:
    void Do() override {
        Verify(HasItems() && Items().Length() == 1, "itemList != nil && itemList->Length() == 1");
        const auto* style = Sibling<IUIDData>();
        const auto* grid = Sibling<IUIDData>(IID_INAMEDGRIDUIDDATA);
        if (!Verify(style && grid, "the style and its grid")) return;
        const auto reference = Query<IUIDData>(style->Get(), IID_INAMEDGRIDREF);
        if (!Verify(reference, "namedGridRef")) return;
        reference->Set({style->Get().database, grid->Get().uid});
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ReplaceObjectStylesCmd, kReplaceObjectStylesCmdImpl);
DEFINE_IMPLEMENTATION(UnlinkObjectStyleCmd, kUnlinkObjectStyleCmdImpl);
DEFINE_IMPLEMENTATION(BreaklinkWithObjectStylesCmd, kBreaklinkWithObjectStylesCmdImpl);
DEFINE_IMPLEMENTATION(UpdateNamedGridForObjectStyleCmd, kUpdateNamedGridForObjectStyleCmdImpl);
