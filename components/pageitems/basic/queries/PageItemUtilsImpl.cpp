/*
 * Gathers lookups and list operations that reach from an item to its document, layers and text.
 * Bounds lists are invalidated from the document down through spreads and layers to the containers
 * in them. The searches for the parent of an anchored item share `QueryFrameAround`, which goes
 * from the item to its root, on to the text column that shows it and then to that column's frame.
 * They differ in the kind of anchor and in when they search again from the frame found. The class
 * keeps no state, and sorting and outline work is handed to helper functions.
 */
#include <string>

#include "host/document/ISpreadLayer.h"
#include "host/document/ISpreadList.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/IPathGeometry.h"
#include "host/items/IHierarchy.h"
#include "host/metadata/IXMLReferenceData.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/ILinkedElementUtils.h"
#include "host/text/IFrameList.h"
#include "host/text/IInlineData.h"
#include "host/text/IMultiColumnTextFrame.h"
#include "host/text/IPlacedItemAdapter.h"
#include "host/text/ITextLookupUtils.h"
#include "host/text/ITextUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/queries/HierarchyOrder.h"
#include "pageitems/basic/queries/ItemHolders.h"
#include "pageitems/basic/queries/OutlineTransitions.h"
#include "pageitems/hierarchy/IPageItemBoundsList.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/queries/IPageItemUtils.h"
#include "pageitems/state/Locks.h"

namespace {

// A layer is either a guide layer or another one, so apart from `kAll` a filter matches exactly
// one of the two sorts.
bool Selects(SpreadLayerFilter filter, const ISpreadLayer& layer) {
    return filter == SpreadLayerFilter::kAll ||
           filter == (layer.IsGuideLayer() ? SpreadLayerFilter::kGuideLayers : SpreadLayerFilter::kOtherLayers);
}

void InvalidateBoundsLists(const IHierarchy& layer) {
    // The layer's own list is handled apart because the descendants below are gathered without the
    // layer itself.
    if (const auto own = Query<IPageItemBoundsList>(&layer)) own->InvalidateAll();
    const UIDList containers = layer.GetDescendents(IPageItemBoundsList::kIID, /*includeSelf=*/false);
    for (const auto& list : ItemsWith<IPageItemBoundsList>(containers)) list->InvalidateAll();
}

/// The story that an object is, or stands for.
InterfacePtr<ITextModel> QueryStory(const UIDRef& object) {
    if (auto story = Query<ITextModel>(object)) return story;
    const Utils<ILinkedElementUtils> elements;
    // `elements` is tested before it is used, as the utility interface may be absent.
    const auto element = elements && elements->StandsForElement(object) ? Query<IXMLReferenceData>(object) : nullptr;
    return element ? Query<ITextModel>(element->GetReferencedObject()) : nullptr;
}

/// The names under which a search for the frame around an anchored item reports what it misses.
struct SearchNames {
    const char* search;
    const char* anchor;
    // Defaults to `search`. A caller sets it only to have a missing frame reported under another
    // name than the earlier misses.
    const char* frameSearch = search;
};

/// The frame whose text shows the `Anchor` at the root of the item's hierarchy.
template <class Anchor>
InterfacePtr<IHierarchy> QueryFrameAround(AnyItem item, const SearchNames& names) {
    const auto missing = [](const char* search, const std::string& what) {
        // The parentheses join the literal to a `std::string` first; two C strings could not be
        // added.
        ASSERT_FUNC(search + ("() got nil " + what) + "; returning nil");
        return nullptr;
    };
    const auto hierarchy = Query<IHierarchy>(item);
    if (!hierarchy) return missing(names.search, "itemHierarchy argument");
    const auto root = hierarchy->QueryRoot();
    if (!root) return missing(names.search, "inline root from itemHierarchy");
    const auto anchor = Query<Anchor>(root);
    if (!anchor) return missing(names.search, std::string(names.anchor) + " from inline root");
    const auto column = anchor->QueryTextFrame();
    // Unlike the other misses this one is not asserted, so an anchor that no column shows gives
    // nil quietly.
    if (!column) return nullptr;
    const auto frame = Utils<ITextUtils>()->QueryFrameOfColumn(column);
    return frame ? frame : missing(names.frameSearch, "frameParent from MCF");
}

class PageItemUtilsImpl final : public CVoUnknown<IPageItemUtils> {
public:
    using CVoUnknown::CVoUnknown;

    void InvalidateBoundsListsOfDocument(AnyItem document, SpreadLayerFilter layers) const override {
        IDataBase* database = GetDataBase(document);
        // Master spreads are listed apart from ordinary ones, so both lists are needed to reach
        // the whole document.
        for (const UIDList& spreads : {GetSpreads(database), GetSpreads<IMasterSpreadList>(database)}) {
            for (const UIDRef spread : spreads) InvalidateBoundsListsOfSpread(spread, layers);
        }
    }

    void InvalidateBoundsListsOfSpread(AnyItem spread, SpreadLayerFilter layers) const override {
        for (const auto& layer : ItemsWith<ISpreadLayer>(GetChildren(GetUIDRef(spread)))) {
            if (Selects(layers, *layer)) InvalidateBoundsLists(*Query<IHierarchy>(layer));
        }
    }

    void NotifyDocumentModelChange(IDataBase* database, const Notification& notification,
                                   LazyData details) const override {
        if (const auto root = Query<ISubject>(GetRootRef(database)))
            root->ModelChange(notification, std::move(details));
    }

    std::optional<OutlineTransitions> GetOutlineTransitionExtents(AnyItem frame) const override {
        const auto text = Utils<ITextLookupUtils>()->QueryTextContent(frame);
        const auto flow = text ? Query<IMultiColumnTextFrame>(text->QueryFrameList()) : nullptr;
        const auto geometry = Query<IGeometry>(frame);
        // Without a text flow or a geometry there is nothing to measure. A missing path geometry
        // is let through, as `FindOutlineTransitions` takes a nil outline.
        if (!flow || !geometry) return std::nullopt;
        return FindOutlineTransitions(Query<IPathGeometry>(frame), geometry->GetPathBoundingBox(), *flow);
    }

    void SortByHierarchyOrder(UIDList& items) const override { SortIntoHierarchyOrder(items); }

    // Takes the UID of a story, or of an element that stands for one, to the page item that shows
    // the start of its text. The UID of an object with no story behind it comes back unchanged, so
    // a page item's own UID is its own answer.
    UID GetOwningPageItemUID(IDataBase* database, UID uid) const override {
        const UIDRef object{database, uid};
        // The zero UID is tested first, so it gives `kInvalidUID` without a report, while a UID
        // that names no object is reported too.
        if (!uid || !Verify(object.Exists(), "The code is using an invalid UID.")) return kInvalidUID;
        const auto story = QueryStory(object);
        if (!story) return uid;
        const auto frames = story->QueryFrameList();
        const UIDRef firstColumn{database, frames ? frames->GetNthFrameUID(0) : kInvalidUID};
        // The first column lies two levels below the page item, hence the two steps up.
        return GetParentRef(GetParentRef(firstColumn)).uid;
    }

    void RemoveLockedItems(UIDList& items) const override {
        items.RemoveIf([](const UIDRef& item) {
            // The story is tested first because it can lie well outside the item's own hierarchy,
            // where the frame test below does not reach.
            if (IsEditLocked(QueryLockingStory(item))) return true;
            // Unlike the item's own resolved flag, this looks no further up than the parent.
            const auto frame = QueryLockingFrame(item);
            return GetUIDRef(frame) == GetParentRef(item) && IsEditLocked(frame);
        });
    }

    InterfacePtr<IHierarchy> QueryInlineParentPageItem(AnyItem item) const override {
        const auto frame = QueryFrameAround<IInlineData>(item, {"QueryInlineParentPageItem", "inlinedata"});
        // Text can be nested in text: for an item in a frame that is itself inline, the search
        // goes on from that frame and ends at the first one that is not.
        return Utils<IPageItemTypeUtils>()->IsInline(frame) ? QueryInlineParentPageItem(frame) : frame;
    }

    InterfacePtr<IHierarchy> QueryInlineImmediateParentPageItem(AnyItem item) const override {
        const auto frame = QueryFrameAround<IInlineData>(
            item, {"QueryInlineImmediateParentPageItem", "inlinedata", "QueryInlineParentPageItem"});
        const Utils<IPageItemTypeUtils> types;
        // Stops at an inline text frame, where `QueryInlineParentPageItem` would go on outwards.
        // An inline frame of another sort is still passed over.
        return types->IsInline(frame) && !types->IsTextFrame(frame) ? QueryInlineParentPageItem(frame) : frame;
    }

    InterfacePtr<IHierarchy> QueryPlacedItemParentPageItem(AnyItem item) const override {
        const auto frame =
            QueryFrameAround<IPlacedItemAdapter>(item, {"QueryPlacedItemParentPageItem", "placedItemAdapter"});
        return Utils<IPageItemTypeUtils>()->IsInlineOrInPlacedItem(frame) ? QueryPlacedItemParentPageItem(frame)
                                                                          : frame;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemUtilsImpl, kPageItemUtilsImpl);
