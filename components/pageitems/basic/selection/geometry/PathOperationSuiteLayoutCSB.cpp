#include <numeric>

#include "host/commands/CmdUtils.h"
#include "host/drawing/DrawingIDs.h"
#include "host/geometry/IBoundsData.h"
#include "host/geometry/IPathGeometry.h"
#include "host/items/Arranger.h"
#include "host/items/LockedItems.h"
#include "host/objectmodel/ISession.h"
#include "host/paths/IDocumentPathAction.h"
#include "host/paths/IPathOperationUtils.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ILayoutSelection.h"
#include "host/selection/IPathSelection.h"
#include "host/session/CAlert.h"
#include "host/text/ITextOnPathData.h"
#include "host/values/Translation.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/selection/LayoutSuite.h"
#include "pageitems/basic/selection/geometry/SuiteTargets.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/selection/IPathOperationSuite.h"

namespace {

using enum PathfinderOperation;

enum class Order { kBackToFront, kFrontToBack };

bool AreEnough(const UIDList& paths, int32_t minCount) {
    const auto isContainer = [](const UIDRef& item) {
        return Utils<IPageItemTypeUtils>()->IsFlexLayoutContainer(item);
    };
    return paths.Length() >= minCount && std::ranges::none_of(paths, isContainer);
}

bool CarriesText(const UIDRef& path) {
    const auto text = Query<ITextOnPathData>(path);
    return text && text->GetTextOnPathUID();
}

/// The paths that have a selected component, in the order of their first; all paths when `points` is nil.
std::vector<int32_t> PathsToReverse(const UIDRef& item, IPathSelection* points) {
    const auto geometry = Query<IPathGeometry>(item);
    const int32_t count = geometry ? geometry->GetNumPaths() : 0;
    std::vector<int32_t> paths;
    if (!points) {
        paths.resize(count);
        std::iota(paths.begin(), paths.end(), 0);
        return paths;
    }
    std::vector<bool> seen(count);
    for (const PointSelector& component : points->GetSelectedComponents(item)) {
        const int32_t path = component.pathIndex;
        if (path < 0 || path >= count || seen[path]) continue;
        seen[path] = true;
        paths.push_back(path);
    }
    return paths;
}

InterfacePtr<IVoUnknown> QueryActiveView() {
    const auto context = QuerySession<IActiveContext>();
    return context ? context->QuerySetting(IID_ICONTROLVIEW, /*inherited=*/false) : nullptr;
}

class PathOperationSuiteLayoutCSB final : public LayoutSuite<IPathOperationSuite> {
public:
    using LayoutSuite::LayoutSuite;

    bool CanMakeCompoundPath() const override { return AreEnough(CombinablePaths(), 2); }
    bool CanReleaseCompoundPath() const override { return AreEnough(ReleasablePaths(), 1); }
    bool CanChangeSelectedPathPoints() const override {
        UIDList paths = Paths();
        FilterLockedItems(paths);
        return AreEnough(paths, 1);
    }
    bool CanApplyDocumentPathAction() const override {
        const auto action = QueryDocumentAction();
        return action && action->GetActionState() != 0;
    }

    ErrorCode MakeCompoundPath() override {
        const UIDList paths = CombinablePaths();
        if (std::ranges::any_of(paths, CarriesText)) {
            CAlert::ErrorAlert(Translated("CantCompleteBecauseTOP"));
            return kFailure;
        }
        return Combine(NewCommand(kMakeCompoundPathCmdBoss, paths).Set<IBoolData>(true));
    }

    ErrorCode IntersectPaths() override { return RunPathfinder("Intersect Path", kIntersect); }
    ErrorCode UnionPaths() override { return RunPathfinder("Union Path", kUnion); }
    ErrorCode SubtractPaths() override { return RunPathfinder("Difference Path", kDifference, Order::kFrontToBack); }
    ErrorCode ReverseSubtractPaths() override { return RunPathfinder("Reverse Difference Path", kDifference); }
    ErrorCode ExcludeOverlapPaths() override { return RunPathfinder("Exclusively Or Path", kExclusiveOr); }

    ErrorCode ReleaseCompoundPath() override {
        CmdUtils::SequenceContext sequence("Release Compound Path");
        NewCommand release(kReleaseCompoundPathCmdBoss, ReleasablePaths());
        if (const ErrorCode error = release.Set<IBoundsData>(BoundsCheck::kDefault).Process()) return error;
        const UIDList& pieces = release.Get()->GetItemList();
        if (const auto layout = QuerySelector<ILayoutSelection>()) layout->Select(pieces, SelectionAction::kAdd);
        SelectAllPoints(pieces);
        return kSuccess;
    }

    ErrorCode ChangeSelectedPathPoints() override {
        const auto points = Sibling<IPathSelection>() ? QuerySelectedPoints(this) : nullptr;
        UIDList items = points ? points->GetItemList() : Paths();
        FilterLockedItems(items);

        // A path that cannot be reversed leaves the others to be tried; the first failure is the result.
        const CmdUtils::SequenceContext sequence;
        ErrorCode result = kSuccess;
        for (const UIDRef item : items) {
            for (const int32_t path : PathsToReverse(item, points)) {
                const ErrorCode error = NewCommand(kReversePathCmdBoss, item).Set<IIntData>(path).Process();
                if (result == kSuccess) result = error;
            }
        }
        return result;
    }

    ErrorCode ApplyDocumentPathAction() override {
        const auto action = QueryDocumentAction();
        const Utils<IDocumentPathActionUtils> runner;
        if (!action || !runner) return kFailure;
        const uint32_t state = action->GetActionState();
        if (const ErrorCode error = runner->Apply(GetUIDRef(action), QueryActiveView(), {})) return error;

        if (state & IDocumentPathAction::kClearsSelection) {
            if (auto* selection = Sibling<IConcreteSelection>()) selection->DeselectAll();
        }
        const auto layout = QuerySelector<ILayoutSelection>();
        if (layout && (state & IDocumentPathAction::kSelectsItems))
            layout->Select(action->GetItemList(), SelectionAction::kReplace);
        return kSuccess;
    }

private:
    UIDList Paths() const {
        return SelectedItems(StandOffFilter::kKeep).Where([](const UIDRef& item) { return Has<IPathGeometry>(item); });
    }
    UIDList CombinablePaths() const {
        UIDList paths = Paths();
        Utils<IPathOperationUtils>()->FilterCombinableItems(paths);
        return paths;
    }
    UIDList ReleasablePaths() const {
        UIDList paths = Paths();
        Utils<IPathOperationUtils>()->FilterReleasableItems(paths);
        return paths;
    }

    InterfacePtr<IDocumentPathAction> QueryDocumentAction() const {
        return Query<IDocumentPathAction>(GetRootRef(SelectedItems().GetDataBase()));
    }

    ErrorCode RunPathfinder(const VoString& name, PathfinderOperation operation, Order order = Order::kBackToFront) {
        UIDList paths = CombinablePaths();
        Arranger::SortItemsBackToFront(paths);
        if (order == Order::kFrontToBack) std::ranges::reverse(paths.UIDs());
        return Combine(NewCommand(kPathfinderCmdBoss, paths).Set<IIntData>(static_cast<int32_t>(operation)), name);
    }

    /// The command deletes all its items but one, and they leave the selection.
    ErrorCode Combine(const NewCommand& command, const VoString& name = {}) {
        const CmdUtils::SequenceContext sequence(name);
        const ErrorCode result = command.Process();
        if (result == kSuccess) SelectAllPoints(SelectedItems());
        return result;
    }

    void SelectAllPoints(const UIDList& items) const {
        if (const auto selector = QuerySelector<IPathPointSelection>()) selector->SelectItems(items);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PathOperationSuiteLayoutCSB, kPathOperationSuiteLayoutCSBImpl);
