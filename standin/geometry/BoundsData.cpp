/*
 * Answers which limit applies to an item, as a check and a rectangle in pasteboard coordinates. A
 * stored limit is converted from its own space; without one, the bounding box of the item's spread
 * is used. The caller owns the LastPasteboard and passes it from item to item, so a run of items
 * on one spread computes that box once.
 */
#include "geometry/SpaceConversion.h"
#include "host/geometry/IBoundsData.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

using Transform::CoordinateSpace;

namespace {

/// Each spread's pasteboard follows from where the spread lies and from its pages.
const std::optional<VoRect>& PasteboardOf(const UIDRef& item, LastPasteboard& last) {
    const auto hierarchy = Query<IHierarchy>(item);
    const UIDRef spread{item.database, hierarchy ? hierarchy->GetSpreadUID() : kInvalidUID};
    // A spread without geometry is remembered as well, with no bounds, so it isn't queried again
    // for the next item.
    if (spread != last.spread) {
        const auto geometry = Query<IGeometry>(spread);
        last = {spread, geometry ? std::optional(geometry->GetStrokeBoundingBox(InnerToPasteboardMatrix(geometry)))
                                 : std::nullopt};
    }
    return last.bounds;
}

// Settles kDefault item by item: inline items must lie inside, others need only touch. Without the
// type utilities an item is treated as not inline.
BoundsCheck DefaultCheckFor(const UIDRef& item) {
    const Utils<IPageItemTypeUtils> types;
    return types && types->IsInline(item) ? BoundsCheck::kMustLieInside : BoundsCheck::kMustTouch;
}

/// Gives every limit in pasteboard coordinates, so there is never a reference object.
class BoundsData final : public CVoUnknown<IBoundsData> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(BoundsCheck mode, const std::optional<VoRect>& limit, const CoordinateSpace& space) override {
        mode_ = mode;
        limit_ = limit;
        space_ = space;
    }

    BoundsCheck GetMode() const override { return mode_; }
    std::optional<VoRect> GetLimit() const override { return limit_; }
    CoordinateSpace GetSpace() const override { return space_; }

    ItemLimit GetLimitFor(const UIDRef& item, LastPasteboard& last) const override {
        // Comes first, so a stored limit has no effect while the mode is kNone.
        if (mode_ == BoundsCheck::kNone) return {};
        // The stored space is read relative to the item, so one limit can give different
        // rectangles for different items.
        const std::optional<VoRect> limit =
            limit_ ? SpaceToSpaceMatrix(item.FindBoss(), space_, CoordinateSpace::Pasteboard()).Transform(*limit_)
                   : PasteboardOf(item, last);
        if (!limit) return {};
        return {mode_ == BoundsCheck::kDefault ? DefaultCheckFor(item) : mode_, *limit};
    }

private:
    BoundsCheck mode_ = BoundsCheck::kNone;
    std::optional<VoRect> limit_;
    CoordinateSpace space_ = CoordinateSpace::Spread();
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(BoundsData);
