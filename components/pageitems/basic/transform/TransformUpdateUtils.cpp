#include <algorithm>
#include <cmath>
#include <optional>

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

/// The rulers of one spread, in the spread's coordinates. It lists the pages and reads the layout only when asked
/// for something that depends on them.
class SpreadRulers {
public:
    explicit SpreadRulers(const ISpread& spread) : spread_(spread) {}

    VoPoint SpreadOrigin() const { return AllPages().LeftTop() + ZeroPoint(); }

    VoPoint PageOrigin(int32_t page) const {
        if (!HasFacingPages()) {
            const UIDRef nearest = Pages().GetRef(Clamped(page));
            const VoPoint origin = BoundsOf(nearest, CoordinateSpace::Inner()).LeftTop() + ZeroPoint();
            return InnerToSpreadMatrix(nearest.FindBoss()).Transform(origin);
        }
        if (page == Clamped(page)) return PageBounds(page).LeftTop() + ZeroPoint();
        const bool onTheRight = RunsRightToLeft() ? page < 0 : page >= Pages().Length();
        return (onTheRight ? AllPages().RightTop() : AllPages().LeftTop()) + ZeroPoint();
    }

    /// The zero point does not move it.
    VoPoint BindingOrigin() const {
        const int32_t binding = BindingIndex();
        const int32_t pageToTheRight = RunsRightToLeft() ? binding - 1 : binding;
        const VoRect page = PageBounds(Clamped(pageToTheRight));
        const bool rightOfAllPages =
            RunsRightToLeft() ? binding == 0 : RunsLeftToRight() && binding == Pages().Length();
        return rightOfAllPages ? page.RightTop() : page.LeftTop();
    }

    int32_t PageAt(VoPoint point) const {
        const int32_t pagesPerSpread = LayoutOfPages().pagesPerSpread;
        Verify(pagesPerSpread == 1 || pagesPerSpread == 2, "pagesPerSpread == 1 || pagesPerSpread == 2");
        if (!HasFacingPages()) return Pages().Length() == 1 ? 0 : NearestPage(point);
        if (RunsLeftToRight()) return PageFromTheLeft(point.x);
        return RunsRightToLeft() ? PageFromTheRight(point.x) : 0;
    }

private:
    bool HasFacingPages() const { return LayoutOfPages().pagesPerSpread == 2; }
    bool RunsLeftToRight() const { return LayoutOfPages().order == PageOrder::kLeftToRight; }
    bool RunsRightToLeft() const { return LayoutOfPages().order == PageOrder::kRightToLeft; }
    int32_t Clamped(int32_t page) const { return std::clamp(page, 0, Pages().Length() - 1); }

    static VoRect BoundsOf(const UIDRef& page, const CoordinateSpace& space) {
        return Utils<Facade::IGeometryFacade>()->GetItemBounds(page, space, BoundsKind::kPath);
    }
    VoRect PageBounds(int32_t page) const { return BoundsOf(Pages().GetRef(page), CoordinateSpace::Spread()); }
    VoRect AllPages() const { return spread_.GetPagesBounds(CoordinateSpace::Spread()); }

    VoPoint ZeroPoint() const {
        const auto zero = QueryPreferences<IRulerZeroPoint>(&spread_);
        return zero ? zero->Get() : VoPoint{};
    }

    int32_t BindingIndex() const {
        const auto own = Query<IBindingIndex>(&spread_);
        return own && own->Get() >= 0 ? own->Get() : Utils<ISpreadUtils>()->GetDefaultBindingIndex(spread_);
    }

    int32_t NearestPage(VoPoint point) const {
        std::vector<VoRect> bounds;
        std::vector<VoMatrix> matrices;
        for (const UIDRef page : Pages()) {
            bounds.push_back(BoundsOf(page, CoordinateSpace::Inner()));
            matrices.push_back(InnerToParentMatrix(page.FindBoss()));
        }
        return ClosestParallelogram(point, bounds, matrices);
    }

    // In both walks an edge, and a gap between pages, belongs to the ruler that starts on its left.

    int32_t PageFromTheLeft(VoReal x) const {
        const int32_t count = Pages().Length();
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
        const int32_t count = Pages().Length();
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

    struct Layout {
        int32_t pagesPerSpread = 1;
        PageOrder order = PageOrder::kLeftToRight;
    };

    const UIDList& Pages() const {
        if (!pages_) pages_ = spread_.GetPages();
        return *pages_;
    }

    const Layout& LayoutOfPages() const {
        if (!layout_) {
            const auto prefs = QueryPreferences<IPageLayoutPrefs>(&spread_);
            layout_ = prefs ? Layout{prefs->GetPagesPerSpread(), prefs->GetPageOrder()} : Layout{};
        }
        return *layout_;
    }

    const ISpread& spread_;
    mutable std::optional<UIDList> pages_;
    mutable std::optional<Layout> layout_;
};

bool HasPages(const ISpread* spread) { return spread && spread->GetNumPages() > 0; }

VoPoint OnPasteboard(const ISpread* spread, VoPoint point) { return InnerToParentMatrix(spread).Transform(point); }

class TransformUpdateUtils final : public CVoUnknown<ITransformUpdateUtils> {
public:
    using CVoUnknown::CVoUnknown;

    int32_t GetRulerPageIndex(const ISpread* spread, VoPoint point) const override {
        if (!Verify(spread, "spread")) return 0;
        return SpreadRulers(*spread).PageAt(InnerToParentMatrix(spread).Inverse().Transform(point));
    }

    VoPoint GetRulerOrigin(const ISpread* spread, int32_t pageIndex) const override {
        const auto prefs = QueryPreferences<ICoordinatePrefs>(spread);
        switch (prefs ? prefs->Get() : RulerOriginKind::kSpread) {
            case RulerOriginKind::kSpread: return GetRulerOriginOfItem(spread);
            case RulerOriginKind::kPage: return GetRulerOriginOfPage(spread, pageIndex);
            case RulerOriginKind::kBinding: return GetRulerOriginOfSpreadPages(spread);
        }
        return {};
    }

    VoReal NormalizeAngle360(VoReal degrees) const override {
        const VoReal angle = std::fmod(degrees, kFullTurn);
        return IsLess(angle, 0) ? angle + kFullTurn : angle;
    }

    VoReal NormalizeAngle180(VoReal degrees) const override {
        const VoReal angle = std::fmod(degrees, kFullTurn);
        if (IsGreater(angle, kHalfTurn)) return angle - kFullTurn;
        return IsGreater(angle, -kHalfTurn) ? angle : angle + kFullTurn;
    }

    VoPoint GetRulerOriginOfItem(const ISpread* spread) const override {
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
