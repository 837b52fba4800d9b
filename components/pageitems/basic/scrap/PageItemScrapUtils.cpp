/*
 * Builds the commands that duplicate items or selected path pieces, and matches layers by name
 * between spreads and documents. When layers are to be kept, the items' layers are noted as
 * indices into a list of names, and path pieces look these names up on the target spread. New
 * layers are placed by name as well: the names that follow in the source's order show which
 * existing layer the new one belongs behind.
 */
#include <unordered_map>

#include "host/commands/CmdUtils.h"
#include "host/document/ILayerColorUtils.h"
#include "host/document/ILayerList.h"
#include "host/document/ILayerUtils.h"
#include "host/document/ISpreadLayer.h"
#include "host/document/LayerCmdData.h"
#include "host/geometry/IPathGeometry.h"
#include "host/items/IHierarchy.h"
#include "host/items/StructureCmdData.h"
#include "host/objectmodel/Utils.h"
#include "host/paths/PathSelectionList.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/scrap/DuplicatePieces.h"
#include "pageitems/paths/IPathUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/scrap/IPageItemScrapUtils.h"

namespace {

// Keeps the order of the layer list, because CopyLayerToDocument cuts the result at a layer index.
std::vector<VoString> NamesOf(const ILayerList& layers) {
    std::vector<VoString> names;
    for (const auto& layer : ItemsWith<IDocumentLayer>(layers.GetLayers())) names.push_back(layer->GetName());
    return names;
}

// Notes the layer of each item. Without a layer list the result is empty, and OwnLayers then finds
// nothing to keep.
KeptLayers LayersOf(const UIDList& items) {
    const auto layers = Query<ILayerList>(GetRootRef(items.GetDataBase()));
    if (!layers) return {};

    KeptLayers kept{.items = items, .names = NamesOf(*layers)};
    for (const UIDRef item : items) {
        const auto home =
            Query<ISpreadLayer>(item.database, Utils<ILayerUtils>()->GetLayerUID(Query<IHierarchy>(item)));
        // An item without a spread layer still gets an entry, so that indices and items stay in
        // step.
        kept.indices.push_back(home ? layers->GetLayerIndex(home->GetDocumentLayerUID()) : KeptLayers::kNoLayer);
        if (home) kept.onGuideLayer = home->IsGuideLayer();
    }
    return kept;
}

/// The colour at the same index in another document, if it is the same colour.
UID SameColorIn(IDataBase* target, const UIDRef& color) {
    // A colour's UID means nothing in another document, so the index is used to find a candidate
    // and the values are compared. If the colour at that index has another value there, the result
    // is kInvalidUID.
    const Utils<ILayerColorUtils> colors;
    const UIDRef candidate = colors->GetNthColor(target, colors->GetColorIndex(color));
    return colors->GetColorValue(candidate) == colors->GetColorValue(color) ? candidate.uid : kInvalidUID;
}

/// Makes the layer behind the first of `following` that the document has a layer for.
UIDRef NewLayerBehind(const NewLayer& request, std::span<const VoString> following) {
    // With source layers A, B, C and D, a copy of B is given C and D as following. If the document
    // has only D, the new layer is moved with D as its reference.
    const UIDRef layer = NewCommand(kNewLayerCmdBoss).Set<INewLayerCmdData>(request).ProcessForItems().First();
    if (!layer) return {};

    const auto layers = Query<ILayerList>(request.document);
    for (const VoString& name : following) {
        if (const UID next = layers->FindByName(name)) {
            // The outcome of the move is not looked at: the new layer is returned wherever it ends
            // up.
            NewCommand(kMoveLayerCmdBoss, layer).Set<IUIDData>(UIDRef{layer.database, next}).Process();
            break;
        }
    }
    return layer;
}

class PageItemScrapUtils final : public CVoUnknown<IPageItemScrapUtils> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<ICommand> CreateDuplicateCommand(const UIDList& items, const VoPoint& offset,
                                                  const UIDRef& targetLayer, bool keepLayers) const override {
        // There is no command for an empty list, so callers must expect null.
        if (items.IsEmpty()) return nullptr;
        NewCommand duplicate(kDuplicateCmdBoss);
        // Without this data the command carries only the one target layer.
        if (keepLayers) duplicate.Set<IKeepLayersData>(LayersOf(items));
        return duplicate.Set<IDuplicateCmdData>(CopyRequest{items, targetLayer, offset}).Get();
    }

    InterfacePtr<ICommand> CreatePathSelectionDuplicateCommand(const UIDList& items, const PathSelectionList& selection,
                                                               NewItemSelections* newSelections, const VoPoint& offset,
                                                               const UIDRef& targetLayer,
                                                               bool keepLayers) const override {
        // With no path components selected, whole items are duplicated. This path leaves
        // newSelections as the caller passed it.
        if (items.IsEmpty() || selection.IsEmpty())
            return CreateDuplicateCommand(items, offset, targetLayer, keepLayers);
        const auto ownLayers = OwnLayers(keepLayers ? LayersOf(items) : KeptLayers(), targetLayer);
        const auto compound = CmdUtils::CreateCommand(kCompoundCmdBoss);
        compound->SetName("Duplicate");
        const CmdUtils::SequenceContext sequence;
        // Gets one entry per appended step, in the same order. Null means that the caller does not
        // want the selections.
        if (newSelections) newSelections->clear();

        for (const UIDRef item : selection.GetItemList()) {
            Verify(Utils<IPathUtils>()->IsPathSelectable(item), "Utils<IPathUtils>()->IsPathSelectable( theItem)");
            const auto source = Query<IPathGeometry>(item);
            if (!source) continue;
            const std::vector<PathPiece> pieces = FindSelectedPieces(*source, selection.GetComponentList(item));
            // An item without a path or without a usable piece adds neither a step nor a
            // selection. This also keeps the list that CreateDuplicatePiecesCommand gets from
            // being empty.
            if (pieces.empty()) continue;

            // An item whose own layer was not found on the target spread goes to the target layer.
            // The lookup is by UID alone, so the items have to come from one database.
            const UIDRef layer = ownLayers.contains(item.uid) ? ownLayers.at(item.uid) : targetLayer;
            Query<ICompoundCmdData>(compound)->Append(CreateDuplicatePiecesCommand(*source, pieces, layer, offset));
            if (newSelections) newSelections->push_back(SelectPieces(pieces));
        }
        // May hold no steps if no item yielded a piece.
        return compound;
    }

    UID FindSpreadLayerByName(const IHierarchy* spread, const VoString& name, LayerContent content) const override {
        if (!spread || name.IsEmpty()) return kInvalidUID;
        // The first child holds the pages, and is no place for items whatever it is called.
        for (int32_t index = 1; index < spread->GetChildCount(); ++index) {
            const auto layer = Query<ISpreadLayer>(spread->QueryChild(index));
            // The name alone does not decide: a guide layer is passed over when items are to be
            // placed, and the other way round.
            if (layer && layer->IsGuideLayer() == (content == LayerContent::kGuides) && layer->GetName() == name) {
                return GetUID(layer);
            }
        }
        return kInvalidUID;
    }

    UIDRef CopyLayerToDocument(const UIDRef& document, const IDocumentLayer& source) const override {
        LayerSettings settings = source.GetSettings();
        // The copied settings still carry the colour's UID from the source document, which has to
        // be translated before use.
        settings.color = SameColorIn(document.database, {GetDataBase(&source), settings.color});
        const auto layers = Query<ILayerList>(GetRootRef(GetDataBase(&source)));
        const std::vector<VoString> names = NamesOf(*layers);
        // For the second of three layers the index is 1, so the names from position 2 on are
        // passed. For the last layer the span is empty and the new layer is not moved.
        return NewLayerBehind({document, settings},
                              std::span(names).subspan(layers->GetLayerIndex(GetUID(&source)) + 1));
    }

    UIDRef CreateLayerByName(const UIDRef& document, const VoString& name,
                             std::span<const VoString> names) const override {
        // The names after the layer's own one are passed on. If the name is not in the list, none
        // are, and the layer stays where it was created.
        const auto own = std::ranges::find(names, name);
        return NewLayerBehind({document, {.name = name}}, {own == names.end() ? own : own + 1, names.end()});
    }

private:
    /// For each item that has one there, its own layer on the spread of `targetLayer`.
    std::unordered_map<UID, UIDRef> OwnLayers(const KeptLayers& kept, const UIDRef& targetLayer) const {
        // The layers are looked for on the spread that holds the target layer, which need not be
        // the spread of the items.
        const auto spread = Query<IHierarchy>(GetParentRef(targetLayer));
        std::unordered_map<UID, UIDRef> own;
        for (int32_t i = 0; i < kept.items.Length(); ++i) {
            const bool isGuide = Utils<IPageItemTypeUtils>()->IsGuide(kept.items.GetRef(i));
            const UID layer =
                FindSpreadLayerByName(spread, kept.NameOf(i), isGuide ? LayerContent::kGuides : LayerContent::kItems);
            // Only layers that were found are entered, so a missing key tells the caller to use
            // the target layer.
            if (layer) own.emplace(kept.items[i], UIDRef{targetLayer.database, layer});
        }
        return own;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemScrapUtils, kPageItemScrapUtilsImpl);
