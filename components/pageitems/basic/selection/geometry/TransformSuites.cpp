#include "host/automation/IRecordedTransformActions.h"
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/Spaces.h"
#include "host/selection/ILayoutSelection.h"
#include "host/selection/IPathSelection.h"
#include "host/session/WLocaleSetting.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/selection/LayoutSuite.h"
#include "pageitems/basic/selection/geometry/SuiteTargets.h"
#include "pageitems/paths/IPathUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/scrap/IPageItemScrapUtils.h"
#include "pageitems/selection/ITransformSuite.h"

namespace {

using Facade::ITransformFacade;

/// On the pasteboard.
VoPoint LocateSelectedAnchor(const IPathSelection& points) {
    auto anchor = points.GetSingleSelectedAnchor();
    if (!anchor) anchor = points.GetAnchorBetweenSelectedSegments();
    const auto path = anchor ? Query<IPathGeometry>(anchor->item) : nullptr;
    if (!path || !Utils<IPathUtils>()->IsValidPathSelector(path, anchor->component)) return {};
    const VoPathPoint& point = path->GetPathPoint(anchor->component.pathIndex, anchor->component.pointIndex);
    return InnerToPasteboardMatrix(path).Transform(point.GetAnchorPoint());
}

/// What is the same for selected items, path points and text.
class TransformSuite : public ITransformSuite {
public:
    int32_t CountItems() const final { return AskFacade(&ITransformFacade::CountItems, Targets()); }

    bool CanTransform(const Space& space, TransformMask mask) const final {
        return mask <= TransformMask::kAll && AskFacade(&ITransformFacade::CanTransform, Targets(), space, mask);
    }
    bool CanTransformUnlocked(const Space& space, TransformMask mask) const final {
        return mask <= TransformMask::kAll &&
               AskFacade(&ITransformFacade::CanTransformUnlocked, Targets(), space, mask);
    }

    std::vector<VoPoint> GetScales(const Space& space) const final {
        if (Points()) return {VoPoint{1, 1}};
        return AskFacade(&ITransformFacade::GetScales, Targets(), space);
    }
    std::vector<VoReal> GetXScales(const Space& space) const final { return Along(&VoPoint::x, GetScales(space)); }
    std::vector<VoReal> GetYScales(const Space& space) const final { return Along(&VoPoint::y, GetScales(space)); }

    std::vector<VoReal> GetSkewAngles(const Space& space) const final {
        if (Points()) return {0.0};
        return AskFacade(&ITransformFacade::GetSkewAngles, Targets(), space);
    }
    std::vector<VoReal> GetRotationAngles(const Space& space) const final {
        if (Points()) return {0.0};
        return AskFacade(&ITransformFacade::GetRotationAngles, Targets(), space);
    }

    std::vector<VoPoint> GetTranslations(const Space& space) const final {
        if (const auto points = Points()) return {LocateSelectedAnchor(*points)};
        return AskFacade(&ITransformFacade::GetTranslations, Targets(), space);
    }
    std::vector<VoReal> GetXTranslations(const Space& space) const final {
        return Along(&VoPoint::x, GetTranslations(space));
    }
    std::vector<VoReal> GetYTranslations(const Space& space) const final {
        return Along(&VoPoint::y, GetTranslations(space));
    }

    bool CanRedefineScaling() const final {
        return !Points() && AskFacade(&ITransformFacade::CanRedefineScaling, Targets());
    }
    ErrorCode RedefineScaling() final {
        const auto items = RequireTargets();
        return items ? Utils<ITransformFacade>()->RedefineScaling(*items) : kSuccess;
    }

    bool CanClearTransformations(const Space& space) const final {
        return !Points() && AskFacade(&ITransformFacade::CanClearTransformations, Targets(), space);
    }
    ErrorCode ClearTransformations(const Space& space) final {
        const auto items = RequireTargets();
        return items ? Utils<ITransformFacade>()->ClearTransformations(*items, space) : kSuccess;
    }

private:
    /// None for text without a frame, which is not the same as an empty list of items.
    virtual std::optional<UIDList> Targets() const = 0;
    /// Nil unless points are selected.
    virtual InterfacePtr<IPathSelection> Points() const = 0;

    std::optional<UIDList> RequireTargets() const {
        auto items = Targets();
        Verify(items.has_value(), "GoodFrame( frameUIDRef)");
        return items;
    }

    static std::vector<VoReal> Along(VoReal VoPoint::*axis, const std::vector<VoPoint>& points) {
        std::vector<VoReal> values;
        for (const VoPoint& point : points) values.push_back(point.*axis);
        return values;
    }
};

class TransformSuiteLayoutCSB final : public LayoutSuite<TransformSuite> {
public:
    using LayoutSuite::LayoutSuite;

    ErrorCode TransformSelection(const Space& space, const TransformOrigin& origin, const TransformValue& value,
                                 ActOn target) override {
        const UIDList items = SelectedItems();
        if (items.IsEmpty()) return kSuccess;
        if (target != ActOn::kOriginals) return TransformCopies(items, space, origin, value);

        const Utils<ITransformFacade> facade;
        if (const auto points = Points()) {
            return facade->TransformPathPoints(PathSelectionList(points->GetPathSelectionList()), space, origin, value);
        }
        return facade->TransformItems(items, space, origin, value);
    }

    bool AllowsTransformForLocale() const override {
        const auto isInline = [](const UIDRef& item) { return Utils<IPageItemTypeUtils>()->IsInline(item); };
        return !WLocaleSetting::GetLocale().IsProduct(Product::kCopyEditor) &&
               std::ranges::none_of(SelectedItems(StandOffFilter::kKeep), isInline);
    }

    bool CanTransformAgain() const override { return Utils<IRecordedTransformActions>()->GetActionCount() > 0; }

private:
    std::optional<UIDList> Targets() const override { return SelectedItems(); }
    InterfacePtr<IPathSelection> Points() const override { return QuerySelectedPoints(this); }

    ErrorCode TransformCopies(const UIDList& items, const Space& space, const TransformOrigin& origin,
                              const TransformValue& value) {
        RecordAutomationContext context(kTransformActionCategory, items);
        const auto points = Points();
        NewItemSelections pointsOfCopies;
        const auto duplicate = points ? Utils<IPageItemScrapUtils>()->CreatePathSelectionDuplicateCommand(
                                            items, points->GetPathSelectionList(), &pointsOfCopies, {},
                                            GetLayerForCopies(items), /*keepLayers=*/true)
                                      : CreateCopiesCommand(items);

        return ChangeCopies(this, duplicate, [&](const UIDList& copies) {
            SelectPoints(copies, pointsOfCopies);
            ErrorCode result = TransformSelectionNoCopy(space, origin, value);
            if (result != kSuccess || !context.ShouldRecord()) return result;
            const Utils<ITransformFacade> facade;
            context.SetResultItems(copies);
            result = facade->RecordTransformEvent(context, space, origin, value, RecordingMode::kOnCopies);
            facade->MarkTransformAgain(copies.GetDataBase());
            return result;
        });
    }

    /// Only when there are points for each copy.
    void SelectPoints(const UIDList& copies, const NewItemSelections& pointsOfCopies) const {
        const auto selector = QuerySelector<IPathPointSelection>();
        if (!selector || std::ssize(pointsOfCopies) != copies.Length()) return;
        PathSelectionList points;
        for (int32_t i = 0; i < copies.Length(); ++i) points.Add(copies.GetRef(i), pointsOfCopies[i]);
        selector->SelectPathPoints(points, SelectionAction::kReplace);
    }
};

class TransformSuiteTextCSB final : public CVoUnknown<TransformSuite> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode TransformSelection(const Space& space, const TransformOrigin& origin, const TransformValue& value,
                                 ActOn target) override {
        return ChangeStoryFrames(this, target, [&](const UIDList& frames) {
            return Utils<ITransformFacade>()->TransformItems(frames, space, origin, value);
        });
    }

    bool AllowsTransformForLocale() const override { return false; }
    bool CanTransformAgain() const override { return false; }

private:
    std::optional<UIDList> Targets() const override { return FindFirstStoryFrame(this, TextOnPathFrames::kIgnore); }
    InterfacePtr<IPathSelection> Points() const override { return nullptr; }
};

}  // namespace

DEFINE_IMPLEMENTATION(TransformSuiteLayoutCSB, kTransformSuiteLayoutCSBImpl);
DEFINE_IMPLEMENTATION(TransformSuiteTextCSB, kTransformSuiteTextCSBImpl);
