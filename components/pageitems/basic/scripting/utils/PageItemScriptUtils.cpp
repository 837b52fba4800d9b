// Script classes, parents, and the lookups that start from an item.

#include "pageitems/basic/scripting/utils/PageItemScriptUtils.h"

#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/document/IFreeStandingItemList.h"
#include "host/document/ILayoutPageUtils.h"
#include "host/document/ISpreadLayer.h"
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IPlaceGun.h"
#include "host/placing/IPlaceGunUtils.h"
#include "host/placing/LoadedContent.h"
#include "host/scripting/CodeTable.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/text/IInlineData.h"
#include "host/text/ITableUtils.h"
#include "host/text/ITextLookupUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/paths/IPathUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "pageitems/state/Locks.h"

namespace {

// Classes that need no look at the item itself. GetPageItemType searches this table last, and a
// class that is missing here is reported as c_PageItem.
constexpr CodeTable<ClassID> kScriptClasses{
    {c_Group, kGroupItemBoss},
    {c_Image, kImageItemBoss},
    {c_PDF, kPDFItemBoss},
    {c_EPS, kEPSItemBoss},
    {c_PICT, kPICTItemBoss},
    {c_WMF, kWMFItemBoss},
    {c_PlacedHostPage, kPlacedPageItemBoss},
    {c_EPSText, kEPSTextItemBoss},
    {c_HtmlItem, kHTMLItemBoss},
};

// The text frame test comes before the path test, so an oval frame that holds text is a
// c_TextFrame and not a c_Oval.
ScriptID ClassOfSpline(const IVoUnknown* spline) {
    if (Utils<IPageItemTypeUtils>()->IsTextFrame(spline)) return c_TextFrame;
    switch (Utils<IPathUtils>()->GetPathType(Query<IPathGeometry>(spline))) {
        case PathType::kLine: return c_GraphicLine;
        case PathType::kSquare:
        case PathType::kRectangle: {
            // Flex layout is looked at for squares and rectangles only. A container whose path has
            // another shape is classed by that shape, and one whose attributes are switched off
            // counts as a plain c_Rectangle.
            const auto flex = Query<IFlexLayoutContainerAttributes>(spline);
            return flex && flex->IsEnabled() ? c_FlexObject : c_Rectangle;
        }
        case PathType::kCircle:
        case PathType::kEllipse: return c_Oval;
        default: return c_Polygon;
    }
}

/// The place gun, the loaded snippet or the document that holds an item outside the layout; nil for any other item.
InterfacePtr<IScript> QueryHolder(const IScript* item, const RequestContext& context) {
    // An item that is loaded itself, or is in hand, has the place gun object as its holder. An
    // item inside a loaded snippet has that snippet instead, and a free-standing item has the
    // document.
    const auto document = Utils<IPrivateScriptUtils>()->QueryDocument(item, context);
    const UID uid = GetUID(item);
    if (const auto gun = Query<IPlaceGun>(document)) {
        for (const UIDRef loaded : gun->GetLoadedItems()) {
            if (loaded.uid == uid) return Utils<IPlaceGunUtils>()->QueryPlaceGunObject(document);
            // Under isFVX the contents of snippets are not looked into, so an item in a snippet
            // can still match a later test or end up without a holder.
            if (context.isFVX || !Has(loaded, IID_ILOADEDSNIPPET)) continue;
            const auto snippet = Query<ISnippetItemList>(loaded);
            if (snippet && snippet->GetItems().Contains(uid)) return Query<IScript>(loaded);
        }
        // The item in hand is asked for separately, because the loop compares only the loaded
        // items and the contents of their snippets.
        if (gun->GetItemInHand() == uid) return Utils<IPlaceGunUtils>()->QueryPlaceGunObject(document);
    }
    const auto freeStanding = Query<IFreeStandingItemList>(document);
    return freeStanding && freeStanding->GetItems().Contains(uid) ? document : nullptr;
}

// The parent of an anchored item is the one character that carries its anchor: an anchor at index
// 41 gives the range 41 to 42. Nil when the root has no inline data.
InterfacePtr<IScript> QueryAnchorCharacter(const UIDRef& root, const RequestContext& context) {
    const auto anchor = Query<IInlineData>(root);
    if (!anchor) return nullptr;
    const TextIndex index = anchor->GetAnchorIndex();
    return Utils<ITextLookupUtils>()->QueryTextObject(anchor->QueryTextModel(), {index, index + 1},
                                                      context.isFVX ? c_CodeTxsr : c_CodeCha);
}

InterfacePtr<IScript> QueryPageOrSpread(const IHierarchy& item, const RequestContext& context) {
    // Under isFVX only guides answer with a page and other items with their spread. Otherwise the
    // version decides: scripts before kRk5ScriptVersion get the page, later ones the spread.
    const bool wantsPage =
        context.isFVX ? Utils<IPageItemTypeUtils>()->IsGuide(&item) : context.version < kRk5ScriptVersion;
    const UIDRef parent{GetDataBase(&item),
                        wantsPage ? Utils<ILayoutPageUtils>()->GetItemPageUID(&item) : item.GetSpreadUID()};
    // The class is checked before the script is asked for, so a UID that names neither a page nor
    // a spread gives nil.
    const ClassID boss = GetClass(parent);
    return boss == kPageBoss || boss == kSpreadBoss || boss == kMasterSpreadBoss ? Query<IScript>(parent) : nullptr;
}

// Expects exactly one cell object for a content root. With several, the first is the answer; with
// none, or without the table utilities, the answer is nil.
InterfacePtr<IScript> QueryCell(const UIDRef& contentRoot, const RequestContext& context) {
    const Utils<ITableUtils> tables;
    if (!tables) return nullptr;
    const ScriptList cells = tables->GetCellObjects(contentRoot, context);
    Verify(cells.size() == 1, "Unexpected number of objects when getting parent cell!");
    return cells.empty() ? nullptr : cells.front();
}

/// The item itself, or the outermost frame around the text that it is anchored in. Nil when no frame shows that text.
InterfacePtr<const IHierarchy> QueryShowingItem(const IHierarchy* item, const RequestContext& context, bool compose) {
    // Scripts before kRk3ScriptVersion skip the anchor test and get the item itself, even when it
    // sits in text.
    const auto anchor = item && context.version >= kRk3ScriptVersion
                            ? Query<IInlineData>(GetDataBase(item), item->GetRootUID())
                            : nullptr;
    if (!anchor) return InterfacePtr<const IHierarchy>(item);
    const auto frame =
        Utils<ITextLookupUtils>()->QueryFrameAt(anchor->QueryTextModel(), anchor->GetAnchorIndex(), compose);
    // The frame found may itself be anchored in other text, so the walk repeats from there. It
    // ends at an item without an anchor, or with nil once no frame is found.
    return QueryShowingItem(frame, context, compose);
}

}  // namespace

// Spline, flex layout and SVG items need a closer look than their class gives, so they are settled
// before the table is searched.
ScriptID PageItemScriptUtils::GetPageItemType(const IVoUnknown* item) const {
    const ClassID boss = GetClass(item);
    if (boss == kSplineItemBoss || boss == kFlexLayoutObjectBoss) return ClassOfSpline(item);
    if (boss == kSVGItemBoss) return Utils<IPageItemTypeUtils>()->IsMathML(item) ? c_MathMLItem : c_SVG;
    if (boss == kTextOnPathBoss || boss == kTextOnPathFrameBoss) {
        ASSERT_FUNC("GetPageItemType TOP");
        return c_TextPath;
    }
    return kScriptClasses.CodeOf(boss).value_or(c_PageItem);
}

// Nil stands for an item without a hierarchy, a database or a parent that scripts can name. The
// holder is asked for before the hierarchy parent, so for newer scripts a loaded or free-standing
// item answers with its holder whatever its hierarchy says.
InterfacePtr<IScript> PageItemScriptUtils::QueryParentObject(const IScript* item, const RequestContext& context) const {
    const auto hierarchy = Query<IHierarchy>(item);
    if (!hierarchy || !item->GetDataBase(context)) return nullptr;
    if (context.version >= kRk5ScriptVersion) {
        if (auto holder = QueryHolder(item, context)) return holder;
    }

    const UIDRef parent{item->GetDataBase(context), hierarchy->GetParentUID()};
    const ClassID boss = GetClass(parent);
    if (!boss || boss == kScrapRootBoss) return nullptr;
    // The next three parents are internal roots and layers. Each is replaced by the object that a
    // script knows in its place: a character, a page or spread, or a table cell.
    if (boss == kInlineBoss) return QueryAnchorCharacter(parent, context);
    if (boss == kSpreadLayerBoss) return QueryPageOrSpread(*hierarchy, context);
    if (boss == kPlacedItemRootBoss) return QueryCell(parent, context);
    auto script = Query<IScript>(parent);
    Verify(script, "Parent has no IScript interface");
    return script;
}

// An item is unlocked when neither its own position nor its layer is locked, and an item without a
// layer has only the first test to pass. While a document is rebuilt both tests are skipped, so
// locks do not stop the items from being put back.
bool PageItemScriptUtils::IsItemUnlocked(const IVoUnknown* item) const {
    if (Utils<IPrivateScriptUtils>()->IsRebuildingDocument()) return true;
    if (IsPositionLocked(item)) return false;
    const auto hierarchy = Query<IHierarchy>(item);
    const auto layer = hierarchy ? Query<ISpreadLayer>(::GetDataBase(item), hierarchy->GetLayerUID()) : nullptr;
    return !layer || !layer->IsLocked();
}

// For an item anchored in text this is the layer of the outermost showing frame, not of the item.
// kInvalidUID when the item is nil or no frame shows the text.
UID PageItemScriptUtils::GetItemLayerUID(const IHierarchy* item, const RequestContext& context,
                                         bool composeText) const {
    const auto shown = QueryShowingItem(item, context, composeText);
    return shown ? shown->GetLayerUID() : kInvalidUID;
}

UID PageItemScriptUtils::GetItemSpreadUID(const IHierarchy* item, const RequestContext& context,
                                          bool composeText) const {
    const auto shown = QueryShowingItem(item, context, composeText);
    return shown ? shown->GetSpreadUID() : kInvalidUID;
}

// The filter runs over the expanded list, so the result is drawn from what ExpandItemList gives
// and need not match the list passed in. Items without an attribute owner or target drop out.
UIDList PageItemScriptUtils::FilterItemsSupportingAttribute(const UIDList& items, ClassID attribute) const {
    return Utils<IGraphicAttributeUtils>()->ExpandItemList(items).Where([&](const UIDRef& item) {
        const auto target = Query<IGraphicAttributeTarget>(Query<IGraphicAttributeOwner>(item));
        return target && target->Accepts(attribute);
    });
}

ErrorOr<VoMatrix> PageItemScriptUtils::GetInnerToSpreadMatrix(const IVoUnknown* item) const {
    if (!Has<ITransform>(item)) return Failure{kFailure};
    return InnerToSpreadMatrix(item);
}

DEFINE_IMPLEMENTATION(PageItemScriptUtils, kPageItemScriptUtilsImpl);
