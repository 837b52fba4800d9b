#include "host/objectmodel/Utils.h"
#include "host/selection/IActiveSelectionUtils.h"
#include "host/selection/ILayoutSelection.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/selection/LayoutSuite.h"
#include "pageitems/selection/IPageItemLockSuite.h"
#include "pageitems/state/IPageItemLockFacade.h"

namespace {

using Locks = Utils<Facade::IPageItemLockFacade>;

class PageItemLockSuiteLayoutCSB final : public LayoutSuite<IPageItemLockSuite> {
public:
    using LayoutSuite::LayoutSuite;

    bool CanLockItems() const override { return Locks()->CanLockItems(SelectedItems()); }
    bool CanUnlockItems() const override { return Locks()->CanUnlockItems(SelectedItems()); }
    bool HasSelectedItems() const override { return !SelectedItems().IsEmpty(); }
    bool AreItemsAllLocked() const override { return Locks()->AreItemsAllLocked(SelectedItems()); }
    ErrorCode LockItems() override { return Locks()->LockItems(SelectedItems()); }
    ErrorCode UnlockItems() override { return Locks()->UnlockItems(SelectedItems()); }

    bool SelectLockedItems() override {
        const UIDList locked = SelectedItems().Where([](const UIDRef& item) { return Locks()->CanUnlockItems(item); });
        if (locked.IsEmpty()) return false;
        const Utils<IActiveSelectionUtils> selection;
        const auto suite = selection->QueryLayoutSelectionSuite(selection->QueryActiveSelection());
        if (suite) suite->SelectPageItems(locked);
        return suite != nullptr;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemLockSuiteLayoutCSB, kPageItemLockSuiteLayoutCSBImpl);
