#include "pageitems/basic/align/ReferenceBounds.h"

#include "host/document/IDocument.h"
#include "host/document/ILayoutPageUtils.h"
#include "host/document/IPageLayoutPrefs.h"
#include "host/document/IPageList.h"
#include "host/document/IPageMargins.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/items/LockedItems.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/geometry/IGeometryFacade.h"
#include "pageitems/queries/IPasteboardUtils.h"

namespace {

using Geometry::BoundsKind;
using Transform::CoordinateSpace;

VoRect Inset(const VoRect& rect, const VoRect& by) {
    return {rect.left + by.left, rect.top + by.top, rect.right - by.right, rect.bottom - by.bottom};
}

VoRect Outward(const VoRect& amounts) { return {-amounts.left, -amounts.top, -amounts.right, -amounts.bottom}; }

/// The insets are in the page's own coordinates, so they turn with it.
std::optional<VoRect> InsetPage(const UIDRef& page, const VoRect& insets) {
    const auto margins = Query<IPageMargins>(page);
    if (!margins) return std::nullopt;
    const VoRect inner =
        Utils<Facade::IGeometryFacade>()->GetItemBounds(page, CoordinateSpace::Inner(), BoundsKind::kStroke);
    return InnerToPasteboardMatrix(margins).Transform(Inset(inner, insets));
}

/// Nothing when the pages differ.
std::optional<PageType> CommonPageType(const ISpread& spread) {
    const auto pages = Query<IPageList>(QueryDocument(GetDataBase(&spread)));
    const PageType first = pages->GetPageType(spread.GetNthPageUID(0));
    for (const UIDRef page : spread.GetPages()) {
        if (pages->GetPageType(page.uid) != first) return std::nullopt;
    }
    return first;
}

}  // namespace

VoRect VisibleBounds(const UIDRef& item) {
    return Utils<Facade::IGeometryFacade>()->GetItemBounds(item, CoordinateSpace::Pasteboard(), BoundsKind::kStroke);
}

ReferenceBounds::ReferenceBounds(const UIDList& items)
    : items_(items), spread_(Utils<IPasteboardUtils>()->QuerySpread(Query<IHierarchy>(items.First()))) {}

VoRect ReferenceBounds::Selection() const {
    UIDList counted = items_;
    if (HaveLockedItems(counted)) FilterUnlockedItems(counted);
    return Clipped(
        Utils<Facade::IGeometryFacade>()->GetUnionBounds(counted, CoordinateSpace::Pasteboard(), BoundsKind::kStroke));
}

VoRect ReferenceBounds::Clipped(const VoRect& bounds) const {
    return spread_ ? Intersection(bounds, VisibleBounds(GetUIDRef(spread_)), bounds) : bounds;
}

std::optional<VoRect> ReferenceBounds::Page() const { return InsetPage(FindPage(), {}); }

std::optional<VoRect> ReferenceBounds::Margins() const {
    const UIDRef page = FindPage();
    const auto margins = Query<IPageMargins>(page);
    return margins ? InsetPage(page, margins->GetMargins()) : std::nullopt;
}

std::optional<VoRect> ReferenceBounds::PageBleed() const {
    const VoRect bleed = Bleed();
    return InsetPage(FindPage(), Outward({.top = bleed.top, .bottom = bleed.bottom}));
}

std::optional<VoRect> ReferenceBounds::Spread() const {
    if (!spread_) return std::nullopt;
    return spread_->GetPagesBounds(CoordinateSpace::Pasteboard());
}

std::optional<VoRect> ReferenceBounds::SpreadBleed() const {
    if (!spread_) return std::nullopt;
    return Inset(*Spread(), Outward(Bleed()));
}

std::optional<VoRect> ReferenceBounds::SpreadBleedByPageTypes() const {
    if (!spread_) return std::nullopt;
    VoRect bleed = Bleed();
    const std::optional<PageType> type = CommonPageType(*spread_);
    if (!type) bleed.left = bleed.right;
    if (type == PageType::kLeft) std::swap(bleed.left, bleed.right);
    return Inset(*Spread(), Outward(bleed));
}

UIDRef ReferenceBounds::FindPage() const {
    if (!spread_) return {};
    const auto pageUnder = [&](const VoRect& area) {
        return UIDRef{items_.GetDataBase(),
                      Utils<ILayoutPageUtils>()->GetPageUnder(spread_, area, CoordinateSpace::Pasteboard())};
    };
    const UIDRef page = pageUnder(Selection());
    return Has<IPageMargins>(page) ? page : pageUnder(VisibleBounds(GetUIDRef(spread_)));
}

VoRect ReferenceBounds::Bleed() const {
    const auto prefs = QueryPreferences<IPageLayoutPrefs>(items_.GetDataBase());
    return prefs ? prefs->GetBleed() : VoRect();
}
