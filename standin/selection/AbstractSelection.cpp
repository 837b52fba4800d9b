// The host's side of the abstract selection's boss, and the ways to it.

#include "host/drawing/DrawingIDs.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/IActiveSelectionUtils.h"
#include "host/selection/ILayoutSelection.h"
#include "host/selection/IPathSelection.h"
#include "host/selection/IPathSelectionSuite.h"
#include "host/selection/ISpreadTargetItem.h"
#include "objectmodel/HostImplementation.h"
#include "selection/SelectionManager.h"

namespace {

SelectionManager& Manager() { return SelectionManager::Current(); }

class SuiteIntegrator final : public CVoUnknown<ISuiteIntegrator> {
public:
    using CVoUnknown::CVoUnknown;

    // The list holds one suite at most, from the boss of the current concrete selection, and is
    // empty when that boss lacks the interface.
    std::vector<InterfacePtr<IVoUnknown>> GetConcreteSuites(VoIID suite) const override {
        if (const auto found = Query<IVoUnknown>(Manager().CurrentConcrete().boss, suite)) return {found};
        return {};
    }
};

class LayoutSelectionSuite final : public CVoUnknown<ILayoutSelectionSuite> {
public:
    using CVoUnknown::CVoUnknown;

    void SelectPageItems(const UIDList& items) override {
        // Without a database there is no telling whose selection to change, so such a list
        // deselects everything, just as an empty one does.
        if (items.IsEmpty() || !items.GetDataBase()) return Manager().DeselectAll();
        // The items' own database chooses the selection, which need not be the active one.
        Manager().Of(items.GetDataBase()).Layout<ILayoutSelection>()->Select(items, SelectionAction::kReplace);
    }
};

class PathSelectionSuite final : public CVoUnknown<IPathSelectionSuite> {
public:
    using CVoUnknown::CVoUnknown;

    bool HasSelectedPaths() const override { return !Paths().IsEmpty(); }
    bool IsPathSelected(const UIDRef& item) const override {
        // The selected paths belong to the active selection, so an item of another database is
        // refused before they are asked.
        return item.database == Manager().Active().GetDataBase() && Paths().IsItemSelected(item);
    }

private:
    // The result is dereferenced as it comes, so the layout selection must carry IPathSelection.
    static IPathSelection& Paths() { return *Manager().Active().Layout<IPathSelection>(); }
};

class SpreadTargetItem final : public CVoUnknown<ISpreadTargetItem> {
public:
    using CVoUnknown::CVoUnknown;

    // Read from the manager's aim at each call, so nothing here needs updating when the target
    // changes.
    UIDRef GetTargetItem() const override { return Manager().GetAim().spreadTarget; }
};

class ActiveContext final : public CVoUnknown<IActiveContext> {
public:
    using CVoUnknown::CVoUnknown;

    // The selection and the view are answered first, whatever `inherited` says. Any other
    // interface is sought on the default selection of the active document.
    InterfacePtr<IVoUnknown> QuerySetting(VoIID iid, bool inherited) const override {
        if (iid == IID_ICONTEXTSELECTION) return Utils<IActiveSelectionUtils>()->QueryActiveSelection();
        if (iid == IID_ICONTROLVIEW) return Utils<IPathSelectionModeUtils>()->QueryCurrentLayoutView();
        const auto setting = Query<IVoUnknown>(Manager().Active().Of(SelectionKind::kDefault).boss, iid);
        // If the default selection lacks the interface, `inherited` decides: true falls back to
        // the session's preferences, false gives null.
        return setting || !inherited ? setting : QuerySessionPreferences<IVoUnknown>(iid);
    }
};

class ActiveSelectionUtils final : public CVoUnknown<IActiveSelectionUtils> {
public:
    using CVoUnknown::CVoUnknown;

    // The active selection is the manager's own boss, reached through its ISuiteIntegrator. Other
    // suites, such as the layout selection suite, are then queried from the pointer returned.
    InterfacePtr<IVoUnknown> QueryActiveSelection() const override { return Query<ISuiteIntegrator>(&Manager()); }

    // All views of this host show its one selection.
    InterfacePtr<IVoUnknown> QuerySelectionOfView(const IVoUnknown* view) const override {
        // The view is only tested for null, and never asked for a selection of its own.
        return view ? QueryActiveSelection() : nullptr;
    }

    InterfacePtr<ILayoutSelectionSuite> QueryLayoutSelectionSuite(const IVoUnknown* selection) const override {
        return Query<ILayoutSelectionSuite>(selection);
    }

    // The selection serves only as a condition: null gives null, and any other gets the settings
    // of the session's active context, not settings of its own.
    InterfacePtr<IVoUnknown> QueryContextPrefs(VoIID iid, const IVoUnknown* selection) const override {
        return selection ? QuerySession<IActiveContext>()->QuerySetting(iid, /*inherited=*/true) : nullptr;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(SuiteIntegrator);
DEFINE_HOST_IMPLEMENTATION(LayoutSelectionSuite);
DEFINE_HOST_IMPLEMENTATION(PathSelectionSuite);
DEFINE_HOST_IMPLEMENTATION(SpreadTargetItem);
DEFINE_HOST_IMPLEMENTATION(ActiveContext);
DEFINE_HOST_IMPLEMENTATION(ActiveSelectionUtils);
