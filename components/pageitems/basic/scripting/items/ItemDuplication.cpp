/*
 * Copies the item of a script call onto a layer, page, spread or master spread, or to a point, and
 * answers with the copy. The entry method fills a Destination with defaults, the item's own layer
 * and an optional offset, and the key of the call may then overwrite the layer, widen the offset
 * or add a point. The commands run only after the whole destination is known, so a bad parameter
 * leaves the document unchanged by them. A container may belong to another document, which is why
 * spreads have to be matched between two documents.
 */
#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/document/ILayerUtils.h"
#include "host/document/ILayoutPageUtils.h"
#include "host/document/IMasterSpread.h"
#include "host/document/IPageList.h"
#include "host/document/ISpreadList.h"
#include "host/geometry/IPointListData.h"
#include "pageitems/basic/scripting/items/ItemAccess.h"
#include "pageitems/basic/scripting/items/PageItemHandlers.h"
#include "pageitems/basic/scripting/transform/Moving.h"
#include "pageitems/queries/IPasteboardUtils.h"
#include "pageitems/scrap/IPageItemScrapUtils.h"
#include "pageitems/transform/TransformIDs.h"

namespace PageItemHandlers {
namespace {

/// Where a copy goes.
struct Destination {
    UIDRef layer;  ///< A spread layer, of any document.
    VoPoint offset{};
    std::optional<VoPoint> place{};  ///< On the pasteboard. The copy is moved there afterwards.
};

/// The spread of a document with the same index, or its master of the same name, or else its first spread.
UIDRef CounterpartOf(const UIDRef& spread, IDataBase* document) {
    // An empty reference and a spread that is already in the target document come back as they
    // are.
    if (!spread || spread.database == document) return spread;
    const UIDList spreads = GetSpreads(document);
    // Matching goes by position in the two spread lists. If the source is the fifth spread and the
    // target has three, the lookup names nothing and the code falls through to the masters and
    // then to the first spread.
    if (const UIDRef same = spreads.GetRef(GetSpreads(spread.database).Location(spread.uid))) return same;
    if (const auto master = Query<IMasterSpread>(spread)) {
        for (const auto& other : ItemsWith<IMasterSpread>(GetSpreads<IMasterSpreadList>(document))) {
            if (other->GetName() == master->GetName()) return GetUIDRef(other);
        }
    }
    return spreads.First();
}

/// Names nothing when the spread cannot be found.
UIDRef SpreadLayerFor(const ScriptCall& call, const UIDRef& container) {
    // Joins a spread with a document layer, since each spread has its own spread layer for it. A
    // layer as container fixes the layer and takes the spread from the item; any other container
    // fixes the spread and takes the active layer of its document.
    IDataBase* document = container.database;
    const bool isLayer = Has<IDocumentLayer>(container);
    const auto spread = Query<ISpread>(isLayer ? CounterpartOf(SpreadOf(call.Item(), call.Context()), document)
                                               : SpreadOf(container, call.Context()));
    if (!spread) return {};
    const UID layer = isLayer ? container.uid : GetUID(Utils<ILayerUtils>()->QueryActiveLayer(QueryDocument(document)));
    return {document, spread->GetSpreadLayerUID(layer)};
}

/// How far `page` lies to the right of the item's own page; 0 for an item on no page of the document.
VoReal DistanceToPage(const UIDRef& item, const UIDRef& page) {
    // Compares the left edges of the two pages: with the item's page at 0 and the target at 612
    // the result is 612, and it is negative when the target lies further left.
    const UID own = Utils<ILayoutPageUtils>()->GetItemPageUID(Query<IHierarchy>(item));
    const auto pages = Query<IPageList>(GetRootRef(item.database));
    if (!pages || pages->GetPageIndex(own) < 0) return 0;
    const auto leftOf = [](const UIDRef& of) { return Utils<IPasteboardUtils>()->GetItemBounds(of.FindBoss()).left; };
    return leftOf(page) - leftOf({item.database, own});
}

// The type is tested before the lookup, so another kind of object is refused as an invalid key, as
// is a container for which no spread layer is found.
ErrorCode AimAtContainer(ScriptCall& call, const IScript* container, Destination& destination) {
    if (!container) return call.Missing(p_KeyObject);
    const ScriptID type = container->GetObjectType(call.Context());
    if (type != c_Layer && type != c_MasterSpread && type != c_Page && type != c_Spread)
        return call.Invalid(p_KeyObject);
    destination.layer = SpreadLayerFor(call, GetUIDRef(container));
    if (!destination.layer) return call.Invalid(p_KeyObject);
    // Adds to the offset that the script gave, so the copy keeps its place relative to the page:
    // an offset of 10 and a distance of 612 make 622. Spreads, masters and layers leave the offset
    // alone.
    if (type == c_Page) destination.offset.x += DistanceToPage(call.Item(), GetUIDRef(container));
    return kSuccess;
}

/// A key that is neither an object nor a list is ignored.
ErrorCode AimAtKey(ScriptCall& call, const ScriptData& key, Destination& destination) {
    if (key.GetType() == ScriptData::s_object) return AimAtContainer(call, key.QueryObject(), destination);
    // From this script version on a key may also be a point; for older scripts anything but an
    // object counts as a missing one.
    if (!call.IsAtLeast(kRk4ScriptVersion)) return call.Missing(p_KeyObject);
    if (!key.GetList()) return kSuccess;

    const auto place = call.Required(p_KeyObject, As::kUnitPoint);
    if (!place) return call.Error();
    // The script's point is relative to the ruler and the move needs pasteboard coordinates. With
    // the ruler origin at (100, 50), the point (10, 20) becomes (110, 70). If the ruler cannot be
    // found, its error ends the call.
    const auto ruler = Utils<IPageItemScriptUtils>()->GetItemRulerPosition(call.Object(), call.Context());
    if (ruler) destination.place = *ruler + *place;
    return ruler.Error();
}

// Runs the duplication and the optional move as one sequence, which is closed with the first error
// met. After processing, the command's item list holds the copies, and both the move and the
// result rely on that, so it must not be read earlier.
ErrorOr<UIDRef> Duplicate(const UIDRef& item, const Destination& destination) {
    CmdUtils::SequenceContext sequence;
    const auto command = Utils<IPageItemScrapUtils>()->CreateDuplicateCommand(item, destination.offset,
                                                                              destination.layer, /*keepLayers=*/true);
    ErrorCode error = CmdUtils::ProcessCommand(command);
    if (error == kSuccess && destination.place) {
        error = NewCommand(kMoveAbsoluteCmdBoss, command->GetItemList())
                    .Set<IPointListData>(std::vector{*destination.place})
                    .Process();
    }
    if (const ErrorCode result = sequence.End(error)) return Failure{result};
    return command->GetItemList().First();
}

}  // namespace

// An inline item is updated before its layer and page are looked up, because those lookups depend
// on its current position.
ErrorCode DuplicatePageItem(ScriptCall& call) {
    const UIDRef item = call.Item();
    if (const ErrorCode error = CheckPlaced(item)) return error;
    UpdateInline(item);

    Destination destination{.layer = {item.database, Utils<ILayerUtils>()->GetLayerUID(Query<IHierarchy>(item))},
                            .offset = call.Optional(p_By, As::kUnitPoint).value_or(VoPoint{})};
    // The fallback to a zero offset also hides a value that could not be read, so the failure has
    // to be asked for separately; a missing offset is no failure.
    if (call.Failed()) return call.Error();
    if (const auto key = call.IfReadable(p_KeyObject, As::kAnything)) {
        if (const ErrorCode error = AimAtKey(call, **key, destination)) return error;
    }
    const auto copy = Duplicate(item, destination);
    return copy ? call.AnswerItem(*copy) : copy.Error();
}

}  // namespace PageItemHandlers
