/*
 * Tests the suites that lock and hide selected items, both on a live selection and on a made-up
 * one. For the latter, an abstract visibility suite is joined with an integrator that returns
 * whatever list a test puts in, so a refusing suite can be mixed with the real one. That shows in
 * which order suites are called and what a failure does to work already done.
 */
#include "host/selection/ISuiteIntegrator.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/selection/IPageItemLockSuite.h"
#include "pageitems/selection/IPageItemVisibilitySuite.h"
#include "pageitems/state/IPageItemVisibilityFacade.h"
#include "support/SelectionFixture.h"

namespace {

struct ListedSuites : CVoUnknown<ISuiteIntegrator> {
    using CVoUnknown::CVoUnknown;
    // Ignores the interface asked for, so a test must list only suites of the right kind.
    std::vector<InterfacePtr<IVoUnknown>> GetConcreteSuites(VoIID) const override { return suites; }
    std::vector<InterfacePtr<IVoUnknown>> suites;
};

struct RefusingSuite : CVoUnknown<IPageItemVisibilitySuite> {
    using CVoUnknown::CVoUnknown;
    bool CanHideItems() const override { return false; }
    // The comma counts the call first and then yields kFailure.
    ErrorCode HideItems() override { return ++calls, kFailure; }
    int calls = 0;
};

DEFINE_HOST_IMPLEMENTATION(ListedSuites);
DEFINE_HOST_IMPLEMENTATION(RefusingSuite);

const BossTable kBosses{
    Boss("MixedSelection"_class, {{IID_ISUITEINTEGRATOR, "ListedSuites"_impl},
                                  {IID_IPAGEITEMVISIBILITYSUITE, kPageItemVisibilitySuiteASBImpl}}),
    Boss("RefusingSelection"_class, {{IID_IPAGEITEMVISIBILITYSUITE, "RefusingSuite"_impl}}),
};

class LockAndVisibilitySuites : public SelectionFixture {
protected:
    static bool IsVisible(const UIDRef& item) { return Utils<Facade::IPageItemVisibilityFacade>()->IsVisible(item); }

    const UIDRef a = Rectangle({0, 0, 10, 10});
    const UIDRef b = Oval({20, 0, 30, 10});
};

TEST_F(LockAndVisibilitySuites, LocksUnlocksAndNarrowsTheSelection) {
    const auto suite = LayoutSuite<IPageItemLockSuite>();
    Select(StandOff(a));
    // A stand-off by itself does not count as a selected item for locking.
    EXPECT_FALSE(suite->HasSelectedItems());

    Select(b);
    EXPECT_TRUE(suite->HasSelectedItems() && suite->CanLockItems());
    EXPECT_FALSE(suite->CanUnlockItems() || suite->SelectLockedItems());
    // With nothing locked, SelectLockedItems returns false and must leave the selection alone
    // instead of emptying it.
    EXPECT_EQ(Selected(), UIDList(b));
    ExpectUndoable([&] { EXPECT_EQ(suite->LockItems(), kSuccess); });

    Select({a, b});
    // b was locked in the step before and a was not, so narrowing the selection has one item to
    // drop.
    EXPECT_FALSE(suite->AreItemsAllLocked());
    EXPECT_TRUE(suite->SelectLockedItems());
    EXPECT_EQ(Selected(), UIDList(b));
    EXPECT_TRUE(suite->AreItemsAllLocked());
    EXPECT_EQ(suite->UnlockItems(), kSuccess);
    EXPECT_FALSE(suite->CanUnlockItems());
}

TEST_F(LockAndVisibilitySuites, TheAbstractSuiteHidesWhateverIsSelected) {
    const auto suite = Utils<IActiveSelectionUtils>()->QuerySuite<IPageItemVisibilitySuite>();
    EXPECT_FALSE(suite->CanHideItems());
    ErrorUtils::VoSetGlobalErrorCode(kFailure);
    // With nothing to hide, success is returned although a global error is set, and that error is
    // left standing for whoever raised it.
    EXPECT_EQ(suite->HideItems(), kSuccess);
    EXPECT_TRUE(ErrorUtils::HasFailed());

    Select(a);
    EXPECT_TRUE(suite->CanHideItems());
    ExpectUndoable([&] { EXPECT_EQ(suite->HideItems(), kSuccess); });
    EXPECT_FALSE(IsVisible(a));
    EXPECT_TRUE(IsVisible(b));
}

TEST_F(LockAndVisibilitySuites, TheLastSuiteActsFirstAndAFailureTakesAllBack) {
    Select(a);
    const auto suite = CreateObject<IPageItemVisibilitySuite>("MixedSelection"_class);
    const auto unasked = CreateObject<RefusingSuite>("RefusingSelection"_class);
    const auto refusing = CreateObject<RefusingSuite>("RefusingSelection"_class);
    // The list is worked from its end: the real suite hides a, the refusing one then fails, and
    // the first is not reached.
    Query<ListedSuites>(suite)->suites = {unasked, refusing, Suite<IPageItemVisibilitySuite>()};

    // One suite that can hide is enough, even though the other two refuse.
    EXPECT_TRUE(suite->CanHideItems());
    // The real suite had already succeeded, so finding no change shows that its work was rolled
    // back.
    ExpectNoChange([&] { EXPECT_EQ(suite->HideItems(), kFailure); });
    EXPECT_EQ(ErrorUtils::VoGetGlobalErrorCode(), kFailure);
    EXPECT_EQ(refusing->calls, 1);
    EXPECT_EQ(unasked->calls, 0);
}

}  // namespace
