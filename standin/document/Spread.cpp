/*
 * Answers questions about a spread from its hierarchy, where child 0 holds the pages and the
 * children after it are layers that hold the items. Page lookups and bounds read child 0, while
 * `GetItemsOnPage` walks the layers and finds each item's page from where it lies. No answer is
 * kept between calls, so each follows the hierarchy as it is then.
 */
#include "host/document/ILayoutPageUtils.h"
#include "host/document/ISpread.h"
#include "host/document/ISpreadLayer.h"
#include "host/geometry/GeometryFunctions.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/HostImplementation.h"

namespace {

using Transform::CoordinateSpace;

/// Stores nothing: its hierarchy holds the pages and the layers.
class Spread final : public CVoUnknown<ISpread> {
public:
    using CVoUnknown::CVoUnknown;

    int32_t GetNumPages() const override { return GetPages().Length(); }
    UID GetNthPageUID(int32_t index) const override { return GetPages()[index]; }
    int32_t GetPageIndex(UID page) const override { return GetPages().Location(page); }
    UIDList GetPages() const override { return GetChildren({GetDataBase(this), layers_.GetChildUID(0)}); }

    // Asked for by every bounds check and ruler position, so it walks the pages in place rather than listing them.
    VoRect GetPagesBounds(const CoordinateSpace& space) const override {
        VoRect bounds;
        const auto pages = Query<IHierarchy>(GetDataBase(this), layers_.GetChildUID(0));
        if (!pages) return bounds;
        // A spread's inner coordinates are its spread coordinates.
        const bool isOwnSpace =
            space.kind == CoordinateSpace::Kind::kSpread || space.kind == CoordinateSpace::Kind::kInner;
        // In the spread's own space only the matrix that comes with `space` is left to apply.
        const VoMatrix toSpace = isOwnSpace ? space.matrix : InnerToOuterMatrix(space, this);
        for (int32_t index = 0, count = pages->GetChildCount(); index < count; ++index) {
            const auto page = Query<IGeometry>(GetDataBase(this), pages->GetChildUID(index));
            // The matrices apply from left to right: from the page to the spread, then to the
            // space asked for.
            if (page) bounds.Union(page->GetPathBoundingBox(InnerToParentMatrix(page) * toSpace));
        }
        return bounds;
    }

    // The corner of the box around all pages, which need not be a corner of the first page.
    VoPoint GetOrigin() const override { return GetPagesBounds(CoordinateSpace::Pasteboard()).LeftTop(); }

    // One document layer can have both a guide layer and a content layer on the spread, so the UID
    // alone does not decide.
    UID GetSpreadLayerUID(UID documentLayer, LayerContent content) const override {
        const bool forGuides = content == LayerContent::kGuides;
        for (const auto& layer : ItemsWith<ISpreadLayer>(layers_.GetChildren())) {
            if (layer->GetDocumentLayerUID() == documentLayer && layer->IsGuideLayer() == forGuides)
                return GetUID(layer);
        }
        return kInvalidUID;
    }

    UIDList GetItemsOnPage(int32_t pageIndex, ItemScope scope) const override {
        UIDList found(GetDataBase(this));
        const UID page = GetNthPageUID(pageIndex);
        if (!page) return found;
        if (scope.page) found.Append(page);
        // Starts at 1 because child 0 holds the pages.
        for (int32_t index = 1; index < layers_.GetChildCount(); ++index) {
            for (const auto& item : ItemsWith<IGeometry>(layers_.QueryChild(index)->GetChildren())) {
                // The box is in spread coordinates, and has to be, since `GetPageUnder` is asked
                // in that space.
                const VoRect area = item->GetStrokeBoundingBox(InnerToParentMatrix(item));
                UID home = Utils<ILayoutPageUtils>()->GetPageUnder(this, area, CoordinateSpace::Spread());
                // The spread's own UID as the answer means that no page lies under the item. With
                // `scope.pasteboard` the item then goes to the page nearest its centre; without
                // it, `home` matches no page and the item is left out.
                if (scope.pasteboard && home == GetUID(this)) home = NearestPage(area.Center());
                if (home == page) found.Append(GetUID(item));
            }
        }
        return found;
    }

private:
    UID NearestPage(VoPoint point) const {
        std::vector<VoRect> bounds;
        std::vector<VoMatrix> matrices;
        for (const auto& page : ItemsWith<IGeometry>(GetPages())) {
            bounds.push_back(page->GetPathBoundingBox());
            matrices.push_back(InnerToParentMatrix(page));
        }
        // The result is a position in the two lists and is used as a page index, so each page has
        // to add one entry to both, in page order.
        return GetNthPageUID(ClosestParallelogram(point, bounds, matrices));
    }

    const IHierarchy& layers_ = *Sibling<IHierarchy>();
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(Spread);
