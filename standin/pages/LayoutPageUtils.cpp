/*
 * Answers layout questions about items and pages, above all which page an item lies on.
 * GetItemPageUID takes the item's stroke bounds in spread coordinates and passes them to
 * GetPageUnder, which compares them with each page of the spread and picks the largest overlap.
 */
#include "host/document/ILayoutPageUtils.h"
#include "host/document/ISpread.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "objectmodel/HostImplementation.h"
#include "session/SessionFacilities.h"

namespace {

/// The area that two rectangles share; 0 only when they lie apart. Flat overlaps compare by their length.
VoReal Overlap(const VoRect& a, const VoRect& b) {
    if (!IntersectOrAbut(a, b)) return 0;
    const VoRect shared = Intersection(a, b);
    // A side of 0 counts as the tolerance, so a level line that shares a length of 40 with one
    // page and 10 with the next still scores higher on the first, where plain areas would both be
    // 0.
    return std::max(shared.Width(), kRealTolerance) * std::max(shared.Height(), kRealTolerance);
}

class LayoutPageUtils final : public CVoUnknown<ILayoutPageUtils> {
public:
    using CVoUnknown::CVoUnknown;

    UID GetPageUnder(const ISpread* spread, const VoRect& area,
                     const Transform::CoordinateSpace& space) const override {
        if (!spread) return kInvalidUID;
        // The spread itself is the answer when the area touches none of its pages.
        UID best = GetUID(spread);
        VoReal most = 0;
        for (const auto& page : ItemsWith<IGeometry>(spread->GetPages())) {
            const VoReal overlap = Overlap(area, page->GetPathBoundingBox(InnerToOuterMatrix(space, page)));
            // The comparison is strict, so of two pages with equal overlap the earlier one wins.
            if (overlap > most) {
                best = GetUID(page);
                most = overlap;
            }
        }
        return best;
    }

    UID GetItemPageUID(const IHierarchy* item) const override {
        const auto geometry = Query<IGeometry>(item);
        if (!geometry) return kInvalidUID;
        const VoRect area = geometry->GetStrokeBoundingBox(InnerToSpreadMatrix(item));
        return GetPageUnder(item->QueryNearest<ISpread>(), area, Transform::CoordinateSpace::Spread());
    }

    InterfacePtr<IVoUnknown> QueryAncestorWith(const IHierarchy* item, VoIID iid) const override {
        // The search starts at the parent, so the item is not its own answer even if it carries
        // the interface.
        const auto parent = item ? item->QueryParent() : nullptr;
        return parent ? parent->QueryNearest<IVoUnknown>(iid) : nullptr;
    }

    PageSizeLimits GetPageSizeLimits() const override {
        constexpr int32_t kSmallest = 1;
        // This makes 14400, and the same two limits fill both pairs.
        constexpr int32_t kLargest = 200 * 72;
        return {kSmallest, kLargest, kSmallest, kLargest};
    }

    void EndLayoutEdit(IDataBase* database) const override {
        // The call is only noted in the session's list; the database is not changed here.
        SessionFacilities::Current().endedLayoutEdits.push_back(database);
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(LayoutPageUtils);
