/*
 * Works out where the rulers of a spread start, which page's ruler a point belongs to, and how
 * angles are brought into one turn. `TransformUpdateUtils` takes and returns pasteboard points,
 * while `SpreadRulers` does its work in spread coordinates, so points are converted on the way in
 * and out. A `SpreadRulers` is built for each call and reads the pages and layout preferences at
 * that moment. Page indices from `GetRulerPageIndex` may lie just outside the pages, and
 * `GetRulerOrigin` accepts them.
 */
#include <algorithm>
#include <cmath>

#include "host/document/IDocument.h"
#include "host/document/IPageLayoutPrefs.h"
#include "host/document/ISpread.h"
#include "host/document/ISpreadUtils.h"
#include "host/document/RulerSettings.h"
#include "host/geometry/GeometryFunctions.h"
#include "host/geometry/Spaces.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/geometry/IGeometryFacade.h"
#include "pageitems/transform/ITransformUpdateUtils.h"

using Geometry::BoundsKind;
using Transform::CoordinateSpace;

namespace {

constexpr VoReal kFullTurn = 360;
constexpr VoReal kHalfTurn = 180;

/// The rulers of one spread, in the spread's coordinates.
class SpreadRulers {
public:
    explicit SpreadRulers(const ISpread& spread) : spread_(spread) {}

    VoPoint SpreadOrigin() const { return AllPages().LeftTop() + ZeroPoint(); }

    VoPoint PageOrigin(int32_t page) const {
        if (!HasFacingPages()) {
            const UIDRef nearest = pages_.GetRef(Clamped(page));
            // The zero point is added in the page's own coordinates, so it turns and scales with
            // the page.
            const VoPoint origin = BoundsOf(nearest, CoordinateSpace::Inner()).LeftTop() + ZeroPoint();
            return InnerToSpreadMatrix(nearest.FindBoss()).Transform(origin);
        }
        if (page == Clamped(page)) return PageBounds(page).LeftTop() + ZeroPoint();
        // An index outside the pages stands for the area beside them. With two pages running left
        // to right, 2 gives the right top of all pages and -1 the left top; running right to left,
        // the sides are swapped.
        const bool onTheRight = RunsRightToLeft() ? page < 0 : page >= pages_.Length();
        return (onTheRight ? AllPages().RightTop() : AllPages().LeftTop()) + ZeroPoint();
    }

    /// The zero point does not move it.
    VoPoint BindingOrigin() const {
        const int32_t binding = BindingIndex();
        // The binding index counts pages before the binding. With two pages and a binding of 1,
        // the page to its right is page 1 when running left to right and page 0 when running right
        // to left.
        const int32_t pageToTheRight = RunsRightToLeft() ? binding - 1 : binding;
        const VoRect page = PageBounds(Clamped(pageToTheRight));
        // Here no page lies right of the binding, so the outermost page's right edge is used
        // instead of a left one.
        const bool rightOfAllPages = RunsRightToLeft() ? binding == 0 : RunsLeftToRight() && binding == pages_.Length();
        return rightOfAllPages ? page.RightTop() : page.LeftTop();
    }

    int32_t PageAt(VoPoint point) const {
        Verify(pagesPerSpread_ == 1 || pagesPerSpread_ == 2, "pagesPerSpread == 1 || pagesPerSpread == 2");
        // Pages that do not face each other may each have their own transform, so the nearest is
        // sought in both directions, not just along x.
        if (!HasFacingPages()) return pages_.Length() == 1 ? 0 : NearestPage(point);
        if (RunsLeftToRight()) return PageFromTheLeft(point.x);
        return RunsRightToLeft() ? PageFromTheRight(point.x) : 0;
    }

private:
    bool HasFacingPages() const { return pagesPerSpread_ == 2; }
    bool RunsLeftToRight() const { return order_ == PageOrder::kLeftToRight; }
    bool RunsRightToLeft() const { return order_ == PageOrder::kRightToLeft; }
    // Needs at least one page, because `std::clamp` requires a lower bound no greater than the
    // upper one. `HasPages` ensures this for the origin methods.
    int32_t Clamped(int32_t page) const { return std::clamp(page, 0, pages_.Length() - 1); }

    static VoRect BoundsOf(const UIDRef& page, const CoordinateSpace& space) {
        return Utils<Facade::IGeometryFacade>()->GetItemBounds(page, space, BoundsKind::kPath);
    }
    VoRect PageBounds(int32_t page) const { return BoundsOf(pages_.GetRef(page), CoordinateSpace::Spread()); }
    VoRect AllPages() const { return spread_.GetPagesBounds(CoordinateSpace::Spread()); }

    VoPoint ZeroPoint() const {
        const auto zero = QueryPreferences<IRulerZeroPoint>(&spread_);
        return zero ? zero->Get() : VoPoint{};
    }

    int32_t BindingIndex() const {
        const auto own = Query<IBindingIndex>(&spread_);
        // A negative stored index counts as unset, like a missing one, and gives way to the
        // spread's default.
        return own && own->Get() >= 0 ? own->Get() : Utils<ISpreadUtils>()->GetDefaultBindingIndex(spread_);
    }

    int32_t NearestPage(VoPoint point) const {
        std::vector<VoRect> bounds;
        std::vector<VoMatrix> matrices;
        for (const UIDRef page : pages_) {
            bounds.push_back(BoundsOf(page, CoordinateSpace::Inner()));
            // Brings the page into the coordinates of `point`. Both vectors must stay in page
            // order, as the resulting index is used as a page index.
            matrices.push_back(InnerToParentMatrix(page.FindBoss()));
        }
        return ClosestParallelogram(point, bounds, matrices);
    }

    // In both walks an edge, and a gap between pages, belongs to the ruler that starts on its left.

    int32_t PageFromTheLeft(VoReal x) const {
        // For pages from 0 to 100 and 120 to 220, x = 110 gives 0, x = 120 gives 1 and x = 220
        // gives 2. Anything left of the first page gives 0, not -1.
        const int32_t count = pages_.Length();
        for (int32_t i = 0; i < count; ++i) {
            const VoRect page = PageBounds(i);
            const bool before = IsLess(x, page.left);
            const bool beyond = !IsLess(x, page.right);
            if (i == 0 && before) return 0;
            if (i == count - 1 && beyond) return count;
            if (!before && !beyond) return i;
            if (i > 0 && before && !IsLess(x, PageBounds(i - 1).right)) return i - 1;
        }
        return 0;
    }

    int32_t PageFromTheRight(VoReal x) const {
        // Page 0 is the rightmost. With it at 120 to 220 and page 1 at 0 to 100, x = 220 gives -1,
        // x = 110 gives 1 and x = -5 gives 2.
        const int32_t count = pages_.Length();
        for (int32_t i = 0; i < count; ++i) {
            const VoRect page = PageBounds(i);
            const bool before = !IsLess(x, page.right);
            const bool beyond = IsLess(x, page.left);
            if (i == 0 && before) return -1;
            if (!before && !beyond) return i;
            if (i > 0 && before && IsLess(x, PageBounds(i - 1).left)) return i;
        }
        return count;
    }

    const ISpread& spread_;
    // The initialisers below use `spread_` and `layout_`, so the order of these members matters.
    // Without layout preferences the spread counts as having single pages that run left to right.
    const UIDList pages_ = spread_.GetPages();
    const InterfacePtr<IPageLayoutPrefs> layout_ = QueryPreferences<IPageLayoutPrefs>(&spread_);
    const int32_t pagesPerSpread_ = layout_ ? layout_->GetPagesPerSpread() : 1;
    const PageOrder order_ = layout_ ? layout_->GetPageOrder() : PageOrder::kLeftToRight;
};

bool HasPages(const ISpread* spread) { return spread && spread->GetNumPages() > 0; }

VoPoint OnPasteboard(const ISpread* spread, VoPoint point) { return InnerToParentMatrix(spread).Transform(point); }

class TransformUpdateUtils final : public CVoUnknown<ITransformUpdateUtils> {
public:
    using CVoUnknown::CVoUnknown;

    int32_t GetRulerPageIndex(const ISpread* spread, VoPoint point) const override {
        if (!Verify(spread, "spread")) return 0;
        // The inverse matrix takes the pasteboard point into the spread, where `PageAt` expects
        // it.
        return SpreadRulers(*spread).PageAt(InnerToParentMatrix(spread).Inverse().Transform(point));
    }

    VoPoint GetRulerOrigin(const ISpread* spread, int32_t pageIndex) const override {
        const auto prefs = QueryPreferences<ICoordinatePrefs>(spread);
        // Without a preference the spread's origin is used. `pageIndex` matters only for the page
        // kind.
        switch (prefs ? prefs->Get() : RulerOriginKind::kSpread) {
            case RulerOriginKind::kSpread: return GetRulerOriginOfItem(spread);
            case RulerOriginKind::kPage: return GetRulerOriginOfPage(spread, pageIndex);
            case RulerOriginKind::kBinding: return GetRulerOriginOfSpreadPages(spread);
        }
        return {};
    }

    VoReal NormalizeAngle360(VoReal degrees) const override {
        const VoReal angle = std::fmod(degrees, kFullTurn);
        // `std::fmod` keeps the sign, so -90 becomes 270. An angle within tolerance below zero
        // stays as it is and does not jump to nearly 360.
        return IsLess(angle, 0) ? angle + kFullTurn : angle;
    }

    VoReal NormalizeAngle180(VoReal degrees) const override {
        const VoReal angle = std::fmod(degrees, kFullTurn);
        if (IsGreater(angle, kHalfTurn)) return angle - kFullTurn;
        // The range excludes -180 and includes 180: 270 becomes -90, and -180 becomes 180.
        return IsGreater(angle, -kHalfTurn) ? angle : angle + kFullTurn;
    }

    VoPoint GetRulerOriginOfItem(const ISpread* spread) const override {
        // Needs no pages, unlike the two methods below, because it asks only for the bounds of all
        // pages together and never picks one by index.
        return spread ? OnPasteboard(spread, SpreadRulers(*spread).SpreadOrigin()) : VoPoint{};
    }

    VoPoint GetRulerOriginOfPage(const ISpread* spread, int32_t pageIndex) const override {
        return HasPages(spread) ? OnPasteboard(spread, SpreadRulers(*spread).PageOrigin(pageIndex)) : VoPoint{};
    }

    VoPoint GetRulerOriginOfSpreadPages(const ISpread* spread) const override {
        return HasPages(spread) ? OnPasteboard(spread, SpreadRulers(*spread).BindingOrigin()) : VoPoint{};
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(TransformUpdateUtils, kTransformUpdateUtilsImpl);
