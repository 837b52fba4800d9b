#include "styles/NamedGrids.h"

#include "host/commands/CmdUtils.h"
#include "host/commands/Command.h"
#include "host/commands/CommandData.h"
#include "host/document/IDocument.h"
#include "host/notify/ISubject.h"
#include "host/references/IReferenceIndex.h"
#include "host/scripting/CScript.h"
#include "host/styles/CStyleNameTable.h"
#include "host/styles/StyleCmdData.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "styles/StyleDeletion.h"

namespace {

bool IsNamedGrid(const UIDRef& grid) { return grid.database && GetClass(grid) == kNamedGridBoss; }

InterfacePtr<IStyleNameTable> QueryNamedGrids(IDataBase* database) {
    return QueryPreferences<IStyleNameTable>(database, IID_INAMEDGRIDNAMETABLE);
}

/// A workspace's named grids: a flat list, whose root grid stands in for a grid that is gone. Grids are based on
/// nothing, and the one default serves for every kind.
class NamedGridNameTable final : public CStyleNameTable {
public:
    using CStyleNameTable::CStyleNameTable;

    void AddStyle(UID grid) override {
        // Listed twice, a grid would stay listed after its deletion.
        if (GetStyleIndex(grid) < 0) InsertStyle(grid, -1);
    }
    void RemoveStyle(UID grid) override { RemoveFromList(grid); }
    UID GetRootStyleUID() override {
        const UID root = GetStoredRootStyleUID();
        return IsNamedGrid({GetDataBase(this), root}) ? root : kInvalidUID;
    }
    void SetDefaultTextFrameStyleUID(UID grid) override { SetDefaultStyleUID(grid); }
    UID GetDefaultTextFrameStyleUID() const override { return GetDefaultStyleUID(); }
    void SetDefaultGridStyleUID(UID grid) override { SetDefaultStyleUID(grid); }
    UID GetDefaultGridStyleUID() const override { return GetDefaultStyleUID(); }
    VoString GetStyleName(UID grid) const override {
        const auto name = Query<IStringData>(GetDataBase(this), grid);
        return name ? name->Get() : VoString();
    }
    UID GetBasedOnStyleUID(UID) const override { return kInvalidUID; }
    bool IsReservedStyleName(const VoString&) const override { return false; }
};

/// Deletes the listed named grids. The reference index tells their users first, inside this command; the workspace's
/// default grid takes the grid of `IID_IREPLACEMENTSTYLEDATA`, or the root grid without one. The root grid and a
/// replacement that goes too are refused.
class DeleteNamedGridCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        IDataBase* database = Items().GetDataBase();
        const auto grids = QueryNamedGrids(database);
        const auto replacement =
            grids ? ReplacementOfDeleted(this, Items(), kNamedGridBoss, grids->GetRootStyleUID()) : std::nullopt;
        if (!replacement) return Fail();

        if (const auto index = QueryReferenceIndex()) index->Notify(ReferenceEvent::kDelete, Items(), this);
        for (const UID grid : Items().UIDs()) {
            const bool wasDefault = grids->GetDefaultStyleUID() == grid;
            grids->RemoveStyle(grid);
            if (wasDefault) grids->SetDefaultStyleUID(*replacement);
            database->DeleteUID(grid);
        }
    }

    void DoNotify() override {
        if (const auto workspace = Query<ISubject>(GetWorkspaceRef(Items().GetDataBase()))) {
            workspace->ModelChange({GetClass(this), IID_INAMEDGRIDNAMETABLE, this});
        }
    }

    VoString CreateName() const override { return "Delete Named Grid"; }
};

/// A named grid as scripts see it: what a style's grid reads as, and takes back.
class NamedGridScript final : public CScript {
public:
    explicit NamedGridScript(IVoUnknown* boss) : CScript(boss) { SetObjectType(c_CodeJngd); }
};

}  // namespace

UID NewNamedGrid(const UIDRef& workspace, const VoString& name) {
    const auto grids = Query<IStyleNameTable>(workspace, IID_INAMEDGRIDNAMETABLE);
    if (!grids) return kInvalidUID;
    const UID grid = workspace.database->NewUID(kNamedGridBoss);
    Query<IStringData>(workspace.database, grid)->Set(name);
    grids->AddStyle(grid);
    if (!grids->GetRootStyleUID()) grids->SetRootStyleUID(grid);
    return grid;
}

DEFINE_HOST_IMPLEMENTATION(NamedGridNameTable);
DEFINE_HOST_IMPLEMENTATION(DeleteNamedGridCmd);
DEFINE_HOST_IMPLEMENTATION(NamedGridScript);
