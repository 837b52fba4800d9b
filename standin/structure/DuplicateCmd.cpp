#include <unordered_map>

#include "host/document/ILayerList.h"
#include "host/document/ISpread.h"
#include "host/document/ISpreadLayer.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/geometry/Spaces.h"
#include "host/items/Arranger.h"
#include "host/items/IHierarchy.h"
#include "host/items/StructureCmdData.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/ICopyUtils.h"
#include "host/text/TextIDs.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ErrorIDs.h"
#include "structure/StructureCmd.h"

namespace {

/// Puts the copy where the original lies on its own spread, and then moves it by `offset`.
void Position(const UIDRef& copy, const UIDRef& original, const UIDRef& parent, VoPoint offset) {
    const auto transform = Query<ITransform>(copy);
    if (!transform) return;
    if (GetParentRef(original) != parent) {
        transform->SetInnerToParentMatrix(InnerToSpreadMatrix(original.FindBoss()) *
                                          InnerToSpreadMatrix(parent.FindBoss()).Inverse());
    }
    transform->TranslateItem(InnerToPasteboardMatrix(parent.FindBoss()).TranslateTo(0, 0).Inverse().Transform(offset));
}

/// How far beyond its spread's pasteboard a copy may go. Farther, its coordinates would swamp its shape.
constexpr VoReal kFarthest = 32767;

bool IsTooFar(const UIDRef& copy) {
    const auto geometry = Query<IGeometry>(copy);
    const auto spread = Query<IGeometry>(copy.database, Query<IHierarchy>(copy)->GetSpreadUID());
    if (!geometry || !spread) return false;
    VoRect reach = spread->GetStrokeBoundingBox(InnerToPasteboardMatrix(spread));
    return !reach.Inset(-kFarthest, -kFarthest)
                .RectIn(geometry->GetStrokeBoundingBox(InnerToPasteboardMatrix(geometry)));
}

/// For each item that has one, its own layer on the spread of `target`. Empty when the target is not on the first
/// item's layer: then the caller has chosen another.
std::unordered_map<UID, UID> OwnLayers(const KeptLayers& kept, const UIDRef& target) {
    const auto targetLayer = Query<ISpreadLayer>(target);
    const auto spread = Query<ISpread>(GetParentRef(target));
    if (!targetLayer || !spread || kept.items.IsEmpty() || targetLayer->GetName() != kept.NameOf(0)) return {};

    const auto layers = Query<ILayerList>(GetRootRef(target.database));
    std::unordered_map<UID, UID> own;
    for (int32_t i = 0; i < kept.items.Length(); ++i) {
        const auto item = Query<IHierarchy>(kept.items.GetRef(i));
        const auto home = item ? item->QueryNearest<ISpreadLayer>() : nullptr;
        if (!home) continue;
        const LayerContent content = home->IsGuideLayer() ? LayerContent::kGuides : LayerContent::kItems;
        if (const UID layer = spread->GetSpreadLayerUID(layers->FindByName(kept.NameOf(i)), content)) {
            own.emplace(kept.items[i], layer);
        }
    }
    return own;
}

/// Stand-offs are copied with their items only. The copies are stacked as their originals are.
class DuplicateCmd final : public StructureCmd {
public:
    using StructureCmd::StructureCmd;

private:
    void Do() override {
        const CopyRequest& request = Data<IDuplicateCmdData>().Get();
        UIDList originals = request.items.Where([](const UIDRef& item) { return !Has(item, IID_ISTANDOFFITEMDATA); });
        if (!AreItems(originals) || !Has<IHierarchy>(request.target)) return Fail();

        SetItemList(Utils<ICopyUtils>()->CopyItems(originals, request.target.database));
        if (Items().Length() != originals.Length()) return;
        std::unordered_map<UID, UIDRef> copyOf;
        for (int32_t i = 0; i < originals.Length(); ++i) copyOf.emplace(originals[i], Items().GetRef(i));

        const auto ownLayers = OwnLayers(Data<IKeepLayersData>().Get(), request.target);
        originals = Outermost(originals);
        Arranger::SortItemsBackToFront(originals);
        UIDList copies;
        UIDList parents(request.target.database);
        for (const UIDRef original : originals) {
            const UIDRef copy = copyOf.at(original.uid);
            // It came with the text that it is anchored in.
            if (GetParentRef(copy)) continue;
            copies.Append(copy);
            parents.Append(ownLayers.contains(original.uid) ? ownLayers.at(original.uid) : request.target.uid);
            Position(copy, original, parents.Last(), request.offset);
        }
        Adopt(copies, parents);
        if (std::ranges::any_of(copies, IsTooFar)) Fail(kTooLargeError);
    }

    VoString CreateName() const override { return "Duplicate"; }
};

using DuplicateCmdData = CValueData<IDuplicateCmdData>;
using KeepLayersData = CValueData<IKeepLayersData>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(DuplicateCmd);
DEFINE_HOST_IMPLEMENTATION(DuplicateCmdData);
DEFINE_HOST_IMPLEMENTATION(KeepLayersData);
