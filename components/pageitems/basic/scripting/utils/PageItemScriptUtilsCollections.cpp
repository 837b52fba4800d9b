/*
 * Finds the page items below a script object and hands them out as UIDs, a count or script
 * objects. A Collector is built for one request: SearchParent picks a search by the type of the
 * parent, the searches walk layers, hierarchies, text, tables and the place gun, and most of them
 * end in Visit, which tests an item and goes deeper when the search is recursive. Matches gather
 * in one shared list, in the order in which they are met, until Take moves them out. The public
 * methods are thin wrappers, and those for counting and indexing repeat the whole search on each
 * call.
 */
#include <ranges>
#include <unordered_set>

#include "host/document/IFreeStandingItemList.h"
#include "host/document/ILayerList.h"
#include "host/document/ISpread.h"
#include "host/document/ISpreadLayer.h"
#include "host/document/ISpreadList.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IPlaceGun.h"
#include "host/placing/LoadedContent.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/text/IFrameList.h"
#include "host/text/IGraphicCellContent.h"
#include "host/text/IOwnedText.h"
#include "host/text/ITableFrame.h"
#include "host/text/ITableModel.h"
#include "host/text/ITableTarget.h"
#include "host/text/ITextFrameColumn.h"
#include "host/text/ITextLookupUtils.h"
#include "host/text/ITextOnPathData.h"
#include "host/text/ITextUtils.h"
#include "host/values/ScopedValue.h"
#include "pageitems/basic/scripting/utils/ContainerState.h"
#include "pageitems/basic/scripting/utils/PageItemScriptUtils.h"
#include "pageitems/scripting/ScriptIDs.h"

namespace {

/// One search for the items of the class that a request asks for.
class Collector {
public:
    // The initializers lean on earlier ones: wantsGuides_ needs context_ and wanted_, and gun_
    // needs root_. Members are set in the order of their declaration, so keep that order when
    // adding one.
    Collector(IDataBase* database, const IScriptRequestData& request, IPageItemScriptUtils::Depth depth)
        : context_(request.GetRequestContext()),
          wanted_(request.GetDesiredType()),
          wantsGuides_(Utils<IPrivateScriptUtils>()->IsKindOf(wanted_, c_Guide)),
          recursive_(depth == IPageItemScriptUtils::Depth::kRecursive),
          root_(GetRootRef(database)),
          gun_(Query<IPlaceGun>(root_)),
          found_(database) {}

    // Moves the list out, so call it once and as the last step.
    UIDList Take() { return std::move(found_); }

    // The first kind that matches decides, so the order of the tests matters wherever one type
    // counts as a kind of another. A type that matches none is searched through its hierarchy.
    void SearchParent(const IScript& parent) {
        const ScriptID type = parent.GetObjectType(context_);
        const auto is = [&](ScriptID base) { return Utils<IPrivateScriptUtils>()->IsKindOf(type, base); };
        if (is(c_Spread)) return SearchListedSpread<ISpreadList>(GetUID(&parent));
        if (is(c_Document)) return SearchDocument();
        if (is(c_PlaceGun)) return SearchPlaceGun();
        if (is(c_CodeCSnp)) return SearchSnippet(parent);
        if (is(c_MasterSpread)) return SearchListedSpread<IMasterSpreadList>(GetUID(&parent));
        if (is(c_Page)) return SearchPage(GetUID(&parent));
        if (is(c_CodeCflo)) return SearchStory(Query<ITextModel>(&parent));
        if (is(c_Change)) return SearchChange(parent);
        if (is(c_CodeFNcl)) return SearchOwnedText(parent, IID_IFOOTNOTERANGE);
        if (is(c_Note)) return SearchOwnedText(parent, IID_INOTERANGE);
        if (is(c_CodeHitx)) return SearchOwnedText(parent, IID_IOWNEDTEXT);
        if (is(c_Text)) return SearchTextObject(parent);
        if (is(c_Layer)) return SearchLayer(GetUID(&parent));
        if (is(c_Table)) return SearchTextAndGraphicCells(Query<ITableModel>(&parent).get());
        if (is(c_Cell)) return SearchTextAndGraphicCells(Query<ITableTarget>(&parent).get());
        if (is(c_CodeAPrc)) return SearchState(parent);
        SearchChildren(Query<IHierarchy>(&parent));
    }

    // Finds what is anchored in a stretch of text. Ranges that are negative or reversed are
    // dropped without complaint, which lets callers pass a computed range as it is.
    void SearchText(const ITextModel* story, TextSpan text, bool limitToThread = true) {
        if (!story || text.start < 0 || text.start > text.end) return;
        // Cuts the range at the last index of the thread it starts in. For a request of 10 to 80
        // in a thread that ends at 50, the end becomes 49. An empty range has nothing to cut.
        if (limitToThread && text.start < text.end)
            text.end = std::min(text.end, story->GetThreadAt(text.start).end - 1);

        for (const OwnedItem& owned : Utils<ITextUtils>()->GetOwnedItemsInRange(*story, text.start, text.end)) {
            if (owned.classID == kInlineBoss) {
                SearchRoot(owned.uid, "Inline has unexpected number of children");
            } else if (owned.classID == kTableFrameBoss && story->GetCharacter(owned.index) == kTableCharacter) {
                SearchTableInText(owned.uid);
            }
        }
    }

private:
    template <class I>
    InterfacePtr<I> Find(UID uid) const {
        return Query<I>(root_.database, uid);
    }

    // Older scripts have no place gun in their object model. For them its items are neither
    // searched for nor held back from the other lists.
    bool SeesPlaceGun() const { return context_.version >= kRk5ScriptVersion; }

    /// Such an item is listed under the gun alone.
    bool BelongsToPlaceGun(UID item) const { return SeesPlaceGun() && !context_.isFVX && gun_ && gun_->IsLoaded(item); }

    /// Scripts do not see the layer of the pages.
    bool SeesLayer(UID documentLayer) const {
        return context_.isFVX || Query<ILayerList>(root_)->GetLayerIndex(documentLayer) >= ILayerList::kFirstUserLayer;
    }

    // A match does not stop the descent: a group that is asked for is added, and groups inside it
    // are found as well. Parents therefore come before their contents in the result.
    void Visit(const UIDRef& item) {
        const auto script = Query<IScript>(item);
        if (script && script->IsObjectType(context_, wanted_)) found_.Append(item.uid);
        if (!recursive_) return;
        SearchChildren(Query<IHierarchy>(item));
        // Text on a path is reached through its own UID, as a step apart from the children of the
        // item. Scripts before kRk3ScriptVersion do not get it.
        const auto path = context_.version >= kRk3ScriptVersion ? Query<ITextOnPathData>(item) : nullptr;
        if (path && path->GetTextOnPathUID()) SearchChildren(Find<IHierarchy>(path->GetTextOnPathUID()));
    }

    void SearchChildren(const IHierarchy* parent) {
        if (!Verify(parent, "hierarchy != nil")) return;
        if (const auto script = Query<IScript>(parent)) {
            // For a text frame or text path the search turns to the items anchored in its text,
            // and its children in the hierarchy are not listed.
            if (script->IsObjectType(context_, c_TextFrame) || script->IsObjectType(context_, c_TextPath)) {
                return SearchShownText(*parent);
            }
        }
        const UIDList children = parent->GetChildren();
        // Children are taken from last to first, so children A, B, C are met as C, B, A.
        // Index-based calls depend on this order.
        for (const UIDRef child : children | std::views::reverse) {
            if (!BelongsToPlaceGun(child.uid)) Visit(child);
        }
    }

    void SearchSpread(const UIDRef& spread) {
        // Layers are also taken from last to first, in line with the order of the children within
        // each layer.
        const auto layers = ItemsWith<ISpreadLayer>(GetChildren(spread));
        for (const auto& layer : layers | std::views::reverse) {
            // Guides and other items sit in separate spread layers. Only the kind that fits the
            // wanted class is opened, so a search for guides never walks the ordinary items of a
            // spread.
            if (layer->IsGuideLayer() != wantsGuides_ || !SeesLayer(layer->GetDocumentLayerUID())) continue;
            SearchChildren(Query<IHierarchy>(layer));
        }
    }

    template <class List>
    void SearchListedSpread(UID spread) {
        // The UID has to be in the list that fits its type, ordinary or master, before the spread
        // is searched.
        const auto list = Query<List>(root_);
        if (Verify(list && list->GetSpreadIndex(spread) >= 0, "spreadIndex >= 0"))
            SearchSpread({root_.database, spread});
    }

    void SearchDocument() {
        for (const UIDRef spread : GetSpreads(root_.database)) SearchSpread(spread);
        for (const UIDRef master : GetSpreads<IMasterSpreadList>(root_.database)) SearchSpread(master);
        // This test comes before SearchPlaceGun, which expects a version that knows the gun and
        // would complain for an older one.
        if (!SeesPlaceGun()) return;
        SearchPlaceGun();
        // Free-standing items belong to no spread, so the loops above cannot have reached them.
        if (const auto freeStanding = Query<IFreeStandingItemList>(root_)) {
            for (const UIDRef item : freeStanding->GetItems()) Visit(item);
        }
    }

    void SearchPage(UID page) {
        // A page is not searched through its own children: its spread is asked which items lie on
        // it. Items loaded in the gun are held back here just as in SearchChildren.
        const auto spread = Find<ISpread>(Find<IHierarchy>(page)->GetSpreadUID());
        if (!spread) return;
        for (const UIDRef item : spread->GetItemsOnPage(spread->GetPageIndex(page), {})) {
            if (!BelongsToPlaceGun(item.uid)) Visit(item);
        }
    }

    /// Master spreads are left out.
    void SearchLayer(UID layer) {
        if (!SeesLayer(layer)) return;
        const LayerContent content = wantsGuides_ ? LayerContent::kGuides : LayerContent::kItems;
        for (const auto& spread : ItemsWith<ISpread>(GetSpreads(root_.database))) {
            SearchChildren(Find<IHierarchy>(spread->GetSpreadLayerUID(layer, content)));
        }
    }

    void SearchState(const IScript& parent) {
        const auto state = StateOf(parent, context_);
        if (!state) return;
        IMultiStateObject& container = *state->container;
        // The guard stores the state shown now, before the switch below, and puts it back however
        // the scope is left. Taking it after SetActiveState would store the wrong state.
        const ScopeExit switchBack(
            [&container, shown = container.GetActiveState()] { container.SetActiveState(shown); });
        // The search sees the children of whichever state is active, so the wanted state has to be
        // switched on first.
        container.SetActiveState(state->index);
        SearchChildren(Query<IHierarchy>(&container));
    }

    void ExpectPlaceGunVersion() const { Verify(SeesPlaceGun(), "context.GetVersion() >= kRk5ScriptVersion"); }

    void SearchPlaceGun() {
        ExpectPlaceGunVersion();
        if (!gun_) return;
        UIDList held = gun_->GetLoadedItems();
        // The item in hand is kept apart from the loaded ones, so it is added to search both in
        // one pass.
        held.Append(UIDRef{root_.database, gun_->GetItemInHand()});
        for (const auto& loaded : ItemsWith<ILoadedScriptObjects>(held)) {
            for (const auto& object : loaded->GetScriptObjects(context_)) VisitLoaded(*object);
        }
    }

    // Objects in the hierarchy go the usual way through Visit. Others, such as a snippet, are
    // tested here, and a recursive search opens a loaded snippet through SearchParent.
    void VisitLoaded(const IScript& object) {
        if (Has<IHierarchy>(&object)) return Visit(GetUIDRef(&object));
        if (object.IsObjectType(context_, wanted_)) found_.Append(GetUID(&object));
        if (recursive_ && Has(&object, IID_ILOADEDSNIPPET)) SearchParent(object);
    }

    void SearchSnippet(const IScript& snippet) {
        ExpectPlaceGunVersion();
        if (const auto list = Query<ISnippetItemList>(&snippet)) {
            for (const UIDRef item : list->GetItems()) Visit(item);
        }
    }

    void SearchStory(const ITextModel* story) {
        if (!story) return;
        // For scripts before kRk3ScriptVersion, the text frames of a story are the frames that
        // show it. For later ones, as for other classes, they are the items anchored in its
        // primary thread.
        if (wanted_ == c_TextFrame && context_.version < kRk3ScriptVersion) return AddFrames(*story->QueryFrameList());
        SearchText(story, story->GetPrimaryThread());
    }

    void AddFrames(const IFrameList& columns) {
        // A frame with three columns comes up three times in the frame list. The set lets it
        // through once and keeps the order of first appearance.
        std::unordered_set<UID> seen;
        for (int32_t index = 0; index < columns.GetFrameCount(); ++index) {
            const auto column = Find<ITextFrameColumn>(columns.GetNthFrameUID(index));
            const UID frame = GetUID(Utils<ITextUtils>()->QueryFrameOfColumn(column));
            if (frame && seen.insert(frame).second) found_.Append(frame);
        }
    }

    /// A recursive search takes the overset text along with the last frame's.
    void SearchShownText(const IHierarchy& frame) {
        const auto content = Utils<ITextLookupUtils>()->QueryTextContent(&frame);
        if (!content) return;
        // Which characters a frame shows depends on composition, so the text is composed again
        // before its range is read.
        content->Recompose();
        const auto story = content->QueryTextModel();
        const TextSpan shown = content->GetShownText();
        SearchText(story, shown);
        // Overset text is shown by no frame, and the last frame of the story answers for it. When
        // the shown range already reaches beyond the primary thread, start exceeds end and
        // SearchText drops the call.
        if (story && recursive_ && content->IsLastInStory())
            SearchText(story, {shown.end, story->GetPrimaryThread().end});
    }

    void SearchFocus(const TextFocus& text, bool limitToThread = true) {
        SearchText(Query<ITextModel>(text.story), {text.start, text.end}, limitToThread);
    }

    void SearchTextObject(const IScript& object) {
        if (const auto target = Query<ITextTarget>(&object)) SearchFocus(target->GetFocus());
    }

    void SearchChange(const IScript& change) {
        if (const Utils<ITrackedChangeUtils> changes; changes) SearchFocus(changes->GetChangedText(&change));
    }

    void SearchOwnedText(const IScript& owner, VoIID iid) {
        if (const auto owned = Query<IOwnedText>(&owner, iid)) SearchFocus(owned->GetText(iid == IID_IFOOTNOTERANGE));
    }

    /// The root of an anchored item or of a cell's content, which has one child.
    void SearchRoot(UID uid, std::string_view complaint) {
        const auto root = Find<IHierarchy>(uid);
        // The count is only reported, and the search continues with whatever children there are.
        // The root itself is not offered as a match, since SearchChildren starts below it.
        Verify(root && root->GetChildCount() == 1, complaint);
        SearchChildren(root);
    }

    void SearchGraphicCell(const UIDRef& cell) {
        // Cells of other classes are passed over here; for them content is nil.
        const auto content = GetClass(cell) == kGraphicCellBoss ? Query<IGraphicCellContent>(cell) : nullptr;
        if (content) SearchRoot(content->GetContentRootUID(), "Graphic cell has unexpected number of children");
    }

    /// Its text cells are part of the story, and are searched with that.
    void SearchTableInText(UID tableFrame) {
        const auto frame = Find<ITableFrame>(tableFrame);
        const auto table = frame ? Query<ITableModel>(frame->GetTable()) : nullptr;
        if (!table) return;
        for (const UIDRef cell : table->GetCells()) SearchGraphicCell(cell);
    }

    /// Of a table, or of an area of one.
    void SearchTextAndGraphicCells(const auto* grid) {
        // The parameter takes whatever has GetCells, which lets whole tables and table areas share
        // this code. Text cells need searching here, as no surrounding story search covers them in
        // this case.
        if (!grid) return;
        for (const UIDRef cell : grid->GetCells()) {
            const auto text = GetClass(cell) == kTextCellBoss ? Query<IOwnedText>(cell) : nullptr;
            // The range reported for the cell is searched as it stands, without a cut at the
            // thread end.
            text ? SearchFocus(text->GetText(), false) : SearchGraphicCell(cell);
        }
    }

    // Held by reference, so the request must outlive the Collector. The wrappers below meet this
    // by using the Collector within one call.
    const RequestContext& context_;
    ScriptID wanted_;
    bool wantsGuides_;
    bool recursive_;
    // Supplies the database for UIDs that arrive without one, and the root object that carries the
    // spread, layer and free-standing lists.
    UIDRef root_;
    InterfacePtr<IPlaceGun> gun_;
    UIDList found_;
};

}  // namespace

UIDList PageItemScriptUtils::CollectPageItems(IScript* parent, const IScriptRequestData& request, Depth depth) const {
    Collector collector(parent->GetDataBase(request.GetRequestContext()), request, depth);
    collector.SearchParent(*parent);
    return collector.Take();
}

void PageItemScriptUtils::CollectInlinePageItems(const ITextModel* story, int32_t start, int32_t end, UIDList& items,
                                                 const IScriptRequestData& request, bool limitToThread,
                                                 Depth depth) const {
    // There is no parent object here, so the search skips SearchParent and starts straight at the
    // text. The same class filter and depth apply.
    Collector collector(GetDataBase(story), request, depth);
    collector.SearchText(story, {start, end}, limitToThread);
    items.Append(collector.Take());
}

int32_t PageItemScriptUtils::CountPageItems(IScript* parent, const IScriptRequestData& request) const {
    return CollectPageItems(parent, request, Depth::kChildren).Length();
}

UID PageItemScriptUtils::GetNthPageItemUID(int32_t index, IScript* parent, const IScriptRequestData& request) const {
    const UIDList items = CollectPageItems(parent, request, Depth::kChildren);
    // With five items, -1 becomes 4 and -5 becomes 0, so the index has to lie between -5 and 4. An
    // empty list has no valid index.
    return items[index < 0 ? index + items.Length() : index];
}

ErrorCode PageItemScriptUtils::AppendNthPageItem(int32_t index, IScript* parent, const IScriptRequestData& request,
                                                 ScriptList& objects) const {
    const UIDRef item{parent->GetDataBase(request.GetRequestContext()), GetNthPageItemUID(index, parent, request)};
    // An item without a script object is left out, and the call still succeeds.
    if (auto script = Query<IScript>(item)) objects.push_back(std::move(script));
    return kSuccess;
}

ErrorCode PageItemScriptUtils::AppendAllPageItems(IScript* parent, const IScriptRequestData& request,
                                                  ScriptList& objects, Depth depth) const {
    std::ranges::move(ItemsWith<IScript>(CollectPageItems(parent, request, depth)), std::back_inserter(objects));
    return kSuccess;
}

ErrorCode PageItemScriptUtils::AppendChildrenWithInterface(const RequestContext&, const ScriptList& parents,
                                                           ScriptList& objects, VoIID iid,
                                                           Candidates candidates) const {
    // Half a result is never handed back: on failure the list is emptied.
    const auto fail = [&] {
        objects.clear();
        return kFailure;
    };
    for (const auto& parent : parents) {
        if (!parent) continue;
        const auto hierarchy = Query<IHierarchy>(parent);
        if (!hierarchy) return fail();

        // kChildren looks at children alone and kSelfElseChildren uses the children only when the
        // parent lacks the interface. Otherwise a parent that has it is added along with its
        // children.
        const bool takesParent = candidates != Candidates::kChildren && Has(parent, iid);
        if (takesParent) objects.push_back(parent);
        if (takesParent && candidates == Candidates::kSelfElseChildren) continue;
        // Only direct children are looked at, and in hierarchy order, not in the reversed order of
        // CollectPageItems.
        for (const UIDRef child : hierarchy->GetChildren()) {
            if (!Has(child, iid)) continue;
            // A child that has the interface but no script object cannot be answered, so the whole
            // call fails.
            if (!objects.emplace_back(Query<IScript>(child))) return fail();
        }
    }
    return kSuccess;
}
