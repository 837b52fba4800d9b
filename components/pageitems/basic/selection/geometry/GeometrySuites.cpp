#include "host/automation/AutomationContext.h"
#include "host/document/IDocument.h"
#include "host/document/IPageLayoutPrefs.h"
#include "host/document/RulerSettings.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/selection/LayoutSuite.h"
#include "pageitems/basic/selection/geometry/SuiteTargets.h"
#include "pageitems/queries/IGuideSelectionUtils.h"
#include "pageitems/selection/IGeometrySuite.h"
#include "pageitems/transform/ITransformFacade.h"

namespace {

using Facade::IGeometryFacade;

/// The measuring that is the same for selected items and selected text.
class GeometrySuite : public IGeometrySuite {
public:
    Space GetDefaultCoordinateSpace() const final {
        const auto selection = Query<IConcreteSelection>(this);
        if (!Verify(selection, "csb")) return Space::Pasteboard();
        IDataBase* const database = selection->GetSelectionDataBase();
        if (!Verify(database, "db") || !Verify(Has<IDocument>(GetRootRef(database)), "document"))
            return Space::Pasteboard();

        const auto rulers = Query<ICoordinatePrefs>(GetWorkspaceRef(database));
        const auto pages = Query<IPageLayoutPrefs>(GetWorkspaceRef(database));
        const bool byPage =
            rulers && rulers->Get() == RulerOriginKind::kPage && pages && pages->GetPagesPerSpread() != 2;
        return byPage ? Space::Page() : Space::Pasteboard();
    }

    int32_t CountItems() const final { return AskFacade(&IGeometryFacade::CountItems, Targets()); }
    bool CanChangeHeight(const Space& space) const final {
        return AskFacade(&IGeometryFacade::CanChangeHeight, Targets(), space);
    }

    Dimensions GetDimensions(const Space& space, BoundsKind kind, const Space& measuringSpace,
                             Axes wanted) const final {
        return AskFacade(&IGeometryFacade::GetDimensions, Targets(), space, kind, measuringSpace, wanted);
    }
    std::vector<VoReal> GetHeights(const Space& space, BoundsKind kind, const Space& measuringSpace) const final {
        return AskFacade(&IGeometryFacade::GetHeights, Targets(), space, kind, measuringSpace);
    }
    std::vector<VoReal> GetWidths(const Space& space, BoundsKind kind, const Space& measuringSpace) const final {
        return AskFacade(&IGeometryFacade::GetWidths, Targets(), space, kind, measuringSpace);
    }
    std::vector<VoPoint> GetLocations(const Space& space, BoundsKind kind, const Space& measuringSpace) const final {
        return AskFacade(&IGeometryFacade::GetLocations, Targets(), space, kind, measuringSpace);
    }
    VoRect GetUnionBounds(const Space& space, BoundsKind kind) const final {
        return Utils<IGeometryFacade>()->GetUnionBounds(Targets().value_or(UIDList()), space, kind);
    }

private:
    /// None for text without a frame, which is not the same as an empty list of items.
    virtual std::optional<UIDList> Targets() const = 0;
};

class GeometrySuiteLayoutCSB final : public LayoutSuite<GeometrySuite> {
public:
    using LayoutSuite::LayoutSuite;

    Space GetSelectionCoordinateSpace() const override { return HasOneItem() ? Space::Inner() : Space::Pasteboard(); }
    Space GetImplicitCoordinateSpace() const override { return HasOneItem() ? Space::Inner() : Space::Parent(); }

    bool CanChangeWidth(const Space& space) const override {
        return Utils<IGeometryFacade>()->CanChangeWidth(SelectedItems(), space);
    }
    bool CanChangeLineLength(const Space& space) const override {
        const PathLineInfo info = GetLineInfo();
        return IsSingleLine(&info) && Utils<IGeometryFacade>()->CanChangeSize(SelectedItems(), space);
    }
    bool CanChangeGuidesAndItems(const Space&) const override { return HasNoGuidesOrOnly(&GuideCounts::horizontal); }
    bool CanChangeGuides(const Space&) const override { return HasNoGuidesOrOnly(&GuideCounts::vertical); }

    PathLineInfo GetLineInfo() const override {
        return Utils<IPathInfoUtils>()->GetLineInfoOfItems(SelectedItems(), Space::Pasteboard());
    }
    bool IsSingleLine(const PathLineInfo* info) const override {
        return info && Utils<IPathInfoUtils>()->IsLine(*info) && HasOneItem();
    }
    bool IsPoint(const PathLineInfo* info) const override { return info && Utils<IPathInfoUtils>()->IsPoint(*info); }
    std::optional<VoReal> GetStrokeLength(BoundsKind kind) const override {
        return Utils<IGeometryFacade>()->GetStrokeLength(SelectedItems(), kind);
    }

    ErrorCode ResizeItems(const Space& space, BoundsKind kind, const TransformOrigin& origin, const ResizeValue& value,
                          ActOn target) override {
        const UIDList items = SelectedItems();
        if (items.IsEmpty()) return kSuccess;
        const Utils<IGeometryFacade> facade;
        if (target == ActOn::kOriginals) return facade->ResizeItems(items, space, kind, origin, value);

        RecordAutomationContext context(kTransformActionCategory, items);
        return ChangeCopies(this, CreateCopiesCommand(items), [&](const UIDList& copies) {
            ErrorCode result = ResizeItems(space, kind, origin, value, ActOn::kOriginals);
            if (result != kSuccess || !context.ShouldRecord()) return result;
            context.SetResultItems(copies);
            result = facade->RecordResizeEvent(context, space, kind, origin, value, RecordingMode::kOnCopies);
            Utils<Facade::ITransformFacade>()->MarkTransformAgain(copies.GetDataBase());
            return result;
        });
    }

private:
    std::optional<UIDList> Targets() const override { return SelectedItems(); }
    bool HasOneItem() const { return SelectedItems().Length() == 1; }

    /// It takes two guides of one orientation to span a size.
    bool HasNoGuidesOrOnly(int32_t GuideCounts::*orientation) const {
        const UIDList items = SelectedItems();
        const GuideCounts guides = Utils<IGuideSelectionUtils>()->CountGuidesByFlag(items);
        if (guides == GuideCounts{}) return !items.IsEmpty();
        return guides.*orientation == items.Length() && items.Length() >= 2;
    }
};

class GeometrySuiteTextCSB final : public CVoUnknown<GeometrySuite> {
public:
    using CVoUnknown::CVoUnknown;

    Space GetSelectionCoordinateSpace() const override { return Space::Inner(); }
    Space GetImplicitCoordinateSpace() const override { return Space::Inner(); }

    bool CanChangeWidth(const Space& space) const override { return CanChangeHeight(space); }
    bool CanChangeLineLength(const Space& space) const override { return CanChangeHeight(space); }
    bool CanChangeGuidesAndItems(const Space&) const override { return Targets().has_value(); }
    bool CanChangeGuides(const Space&) const override { return Targets().has_value(); }

    PathLineInfo GetLineInfo() const override { return {}; }
    bool IsSingleLine(const PathLineInfo*) const override { return false; }
    bool IsPoint(const PathLineInfo*) const override { return false; }
    std::optional<VoReal> GetStrokeLength(BoundsKind) const override { return std::nullopt; }

    ErrorCode ResizeItems(const Space& space, BoundsKind kind, const TransformOrigin& origin, const ResizeValue& value,
                          ActOn target) override {
        return ChangeStoryFrames(this, target, [&](const UIDList& frames) {
            return Utils<IGeometryFacade>()->ResizeItems(frames, space, kind, origin, value);
        });
    }

private:
    std::optional<UIDList> Targets() const override { return FindFirstStoryFrame(this, TextOnPathFrames::kAccept); }
};

}  // namespace

DEFINE_IMPLEMENTATION(GeometrySuiteLayoutCSB, kGeometrySuiteLayoutCSBImpl);
DEFINE_IMPLEMENTATION(GeometrySuiteTextCSB, kGeometrySuiteTextCSBImpl);
