/*
 * Creates and reorders document layers as commands. Each command tests its input and fails before
 * it changes anything. Creation is left to Documents::AddLayer, while a move changes the
 * document's list first and then rearranges the layers of the spreads to match.
 */
#include "document/Documents.h"
#include "host/commands/Command.h"
#include "host/document/ILayerList.h"
#include "host/document/ISpread.h"
#include "host/document/ISpreadList.h"
#include "host/document/LayerCmdData.h"
#include "host/items/IHierarchy.h"
#include "objectmodel/HostImplementation.h"

namespace {

class NewLayerCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const auto& [document, settings] = Data<INewLayerCmdData>().Get();
        const auto layers = Query<ILayerList>(document);
        // The name must be filled and not yet used by a user's layer.
        if (!layers || settings.name.IsEmpty() || layers->FindByName(settings.name)) return Fail();
        SetItemList(Documents::AddLayer(document, settings));
    }

    VoString CreateName() const override { return "New Layer"; }
};

/// Puts a spread's guide and content layers in the order of the document's layers.
void FollowLayerOrder(const ISpread& spread, const UIDList& layers) {
    const auto children = Query<IHierarchy>(&spread);
    // Position 0 belongs to the page layer. With user layers A and B, the guides and items of A go
    // to 1 and 2, those of B to 3 and 4. Filling from the front leaves the children already placed
    // where they are.
    int32_t position = 1;
    for (const UID layer : layers.UIDs() | std::views::drop(ILayerList::kFirstUserLayer)) {
        for (const LayerContent content : {LayerContent::kGuides, LayerContent::kItems}) {
            children->MoveChild(Query<IHierarchy>(layers.GetDataBase(), spread.GetSpreadLayerUID(layer, content)),
                                position++);
        }
    }
}

class MoveLayerCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const UIDRef layer = Items().First();
        const UIDRef next = Data<IUIDData>().Get();
        const auto layers = Query<ILayerList>(GetRootRef(layer.database));
        if (!layers || next.database != layer.database) return Fail();
        const int32_t from = layers->GetLayerIndex(layer.uid);
        const int32_t before = layers->GetLayerIndex(next.uid);
        // The smaller index tests both layers at once, so neither the moved layer nor its target
        // can lie below the user's layers.
        if (std::min(from, before) < ILayerList::kFirstUserLayer) return Fail();

        // Move counts positions with the layer taken out, so a target further back shifts down by
        // one. Moving the layer at 1 before the one at 3 asks for 2, while moving 3 before 1 asks
        // for 1.
        layers->Move(layer.uid, from < before ? before - 1 : before);
        for (const auto& spread : ::ItemsWith<ISpread>(GetAllSpreads(layer.database))) {
            FollowLayerOrder(*spread, layers->GetLayers());
        }
    }

    VoString CreateName() const override { return "Move Layer"; }
};

using NewLayerCmdData = CValueData<INewLayerCmdData>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(NewLayerCmd);
DEFINE_HOST_IMPLEMENTATION(MoveLayerCmd);
DEFINE_HOST_IMPLEMENTATION(NewLayerCmdData);
