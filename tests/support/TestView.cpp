#include "support/TestView.h"

#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"

namespace {

class TestViewHitTest final : public CVoUnknown<ILayoutHitTest> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<IVoUnknown> QueryItemAt(const VoPoint&, ClassID test, VoIID iid, Depth) const override {
        return Query<IVoUnknown>(Sibling<TestView>()->hits[test], iid);
    }
};

class TestViewSetting final : public CVoUnknown<IViewDisplaySetting> {
public:
    using CVoUnknown::CVoUnknown;

    DisplaySetting GetDisplaySetting() const override { return Sibling<TestView>()->setting; }
};

DEFINE_HOST_IMPLEMENTATION(TestView);
DEFINE_HOST_IMPLEMENTATION(TestViewHitTest);
DEFINE_HOST_IMPLEMENTATION(TestViewSetting);

const BossTable kTestViewBosses{
    Boss("TestView"_class,
         {
             {IID_ILAYOUTCONTROLDATA, "TestView"_impl},
             {IID_ILAYOUTHITTEST, "TestViewHitTest"_impl},
             {IID_IVIEWDISPLAYSETTING, "TestViewSetting"_impl},
         }),
};

}  // namespace

InterfacePtr<TestView> TestView::Showing(const UIDRef& spread) {
    const auto view = CreateObject<TestView>("TestView"_class);
    view->spread = spread;
    return view;
}
