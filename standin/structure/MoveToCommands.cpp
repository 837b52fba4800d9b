/*
 * Moves items to the matching layer of another document layer or of another spread. The base class
 * runs the checks and the loop, while the two subclasses differ in how NewLayer finds the goal
 * from an item's nearest spread layer. Do fails when that gives none.
 */
#include "host/commands/CommandData.h"
#include "host/document/ISpread.h"
#include "host/document/ISpreadLayer.h"
#include "host/geometry/ITransform.h"
#include "host/geometry/Spaces.h"
#include "host/items/Arranger.h"
#include "host/items/IHierarchy.h"
#include "objectmodel/HostImplementation.h"
#include "structure/StructureCmd.h"

namespace {

/// Moves each item to the front of another spread layer, where it keeps its spread coordinates.
class MoveToCmd : public StructureCmd {
public:
    using StructureCmd::StructureCmd;

protected:
    // Read as a document layer by MoveToLayerCmd and as a spread by MoveToSpreadCmd.
    const UIDRef& Destination() const { return Data<IUIDData>().Get(); }

    static UIDRef LayerLike(const ISpreadLayer& home, const UIDRef& spread, UID documentLayer) {
        const auto layers = Query<ISpread>(spread);
        // The kind of the old layer is kept, so what stood on a guide layer asks for a guide layer
        // again.
        const LayerContent content = home.IsGuideLayer() ? LayerContent::kGuides : LayerContent::kItems;
        return {spread.database, layers ? layers->GetSpreadLayerUID(documentLayer, content) : kInvalidUID};
    }

private:
    virtual UIDRef NewLayer(const ISpreadLayer& home) const = 0;

    void Do() final {
        if (!AreItems(Items()) || Destination().database != Items().GetDataBase()) return Fail();
        UIDList items = Outermost(Items());
        // As each item goes in front of what is there, the rearmost has to go first for the
        // stacking to survive.
        Arranger::SortItemsBackToFront(items);
        for (const UIDRef item : items) {
            const auto home = Query<IHierarchy>(item)->QueryNearest<ISpreadLayer>();
            const UIDRef layer = home ? NewLayer(*home) : UIDRef();
            if (!layer) return Fail();
            // Already directly on that layer, the item keeps its place in the stack; one inside a
            // group there is still moved out onto the layer.
            if (layer == GetParentRef(item)) continue;
            if (Query<ISpreadLayer>(layer)->IsLocked()) return Fail(kLayerLockedError);
            // Read before Release, which cuts the item off from its spread.
            const VoMatrix onSpread = InnerToSpreadMatrix(item.FindBoss());
            if (Release(item) != kSuccess) return;
            if (const auto transform = Query<ITransform>(item)) transform->SetInnerToParentMatrix(onSpread);
            if (Adopt(item, layer) != kSuccess) return;
        }
    }
};

class MoveToLayerCmd final : public MoveToCmd {
public:
    using MoveToCmd::MoveToCmd;

private:
    UIDRef NewLayer(const ISpreadLayer& home) const override {
        return LayerLike(home, GetParentRef(GetUIDRef(&home)), Destination().uid);
    }
    VoString CreateName() const override { return "Move to Layer"; }
};

class MoveToSpreadCmd final : public MoveToCmd {
public:
    using MoveToCmd::MoveToCmd;

private:
    UIDRef NewLayer(const ISpreadLayer& home) const override {
        return LayerLike(home, Destination(), home.GetDocumentLayerUID());
    }
    VoString CreateName() const override { return "Move to Spread"; }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(MoveToLayerCmd);
DEFINE_HOST_IMPLEMENTATION(MoveToSpreadCmd);
