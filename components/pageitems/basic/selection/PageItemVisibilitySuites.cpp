#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/selection/LayoutSuite.h"
#include "pageitems/basic/selection/SuiteDispatch.h"
#include "pageitems/selection/IPageItemVisibilitySuite.h"
#include "pageitems/state/IPageItemVisibilityFacade.h"

namespace {

using Suite = IPageItemVisibilitySuite;
using Visibility = Utils<Facade::IPageItemVisibilityFacade>;

class PageItemVisibilitySuiteASB final : public CVoUnknown<Suite> {
public:
    using CVoUnknown::CVoUnknown;

    bool CanHideItems() const override { return SuiteDispatch_AnyTrue<Suite>(this, &Suite::CanHideItems); }
    ErrorCode HideItems() override { return SuiteDispatch_InSequence<Suite>(this, &Suite::HideItems); }
};

class PageItemVisibilitySuiteLayoutCSB final : public LayoutSuite<Suite> {
public:
    using LayoutSuite::LayoutSuite;

    bool CanHideItems() const override { return Visibility()->CanChangeVisibility(SelectedItems()); }
    ErrorCode HideItems() override { return Visibility()->HideItems(SelectedItems()); }
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemVisibilitySuiteASB, kPageItemVisibilitySuiteASBImpl);
DEFINE_IMPLEMENTATION(PageItemVisibilitySuiteLayoutCSB, kPageItemVisibilitySuiteLayoutCSBImpl);
