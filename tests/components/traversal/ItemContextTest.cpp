#include "host/document/DocumentIDs.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/hierarchy/IItemContextUtils.h"
#include "support/TestView.h"
#include "support/TextFixture.h"

namespace {

constexpr VoRect kBox{0, 0, 10, 10};

class Context final : public CVoUnknown<IItemContext> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<IVoUnknown> QueryValue() const override { return hasValue ? Query<IHierarchy>(this) : nullptr; }
    InterfacePtr<IVoUnknown> QueryAcceptor(const IVoUnknown*) const override {
        return accepts ? Query<IHierarchy>(this) : nullptr;
    }

    bool hasValue = false;
    bool accepts = false;
};

DEFINE_HOST_IMPLEMENTATION(Context);

const BossTable kTestBosses{
    AddTo(kSpreadBoss, {{IID_IITEMCONTEXT, "Context"_impl}}),
    AddTo(kGroupItemBoss, {{IID_IITEMCONTEXT, "Context"_impl}}),
};

class ItemContext : public TextFixture {
protected:
    UIDRef Around(const UIDRef& object) const { return GetUIDRef(utils->QueryContext(Query<IHierarchy>(object))); }
    UIDRef At(VoPoint point) const { return GetUIDRef(utils->QueryContextAtPoint(view, point)); }
    UIDRef AcceptingAt(VoPoint point) const { return GetUIDRef(utils->QueryAcceptingContextAtPoint(view, point)); }

    const Utils<IItemContextUtils> utils;
    const InterfacePtr<TestView> view = TestView::Showing(spread);
    const UIDRef text = TextFrame(kBox);
    const UIDRef group = Group({text});
};

TEST_F(ItemContext, IsTheNearestAroundTheItemOrItsAnchor) {
    EXPECT_EQ(Around(text), group);
    EXPECT_EQ(Around(group), spread);
    EXPECT_FALSE(Around(spread));
    EXPECT_FALSE(Around({}));

    const UIDRef member = Rectangle(kBox);
    Anchor(Group({member}), text);
    EXPECT_EQ(Around(member), group) << "not the anchored group";
}

TEST_F(ItemContext, ADropGoesToTheNearestThatAccepts) {
    view->hits = {{kDropTargetHitTestBoss, group}, {kContextHitTestBoss, text}};
    EXPECT_EQ(At({}), group);
    EXPECT_FALSE(AcceptingAt({}));
    Query<Context>(spread)->accepts = true;
    EXPECT_EQ(AcceptingAt({}), spread);
    Query<Context>(group)->accepts = true;
    EXPECT_EQ(AcceptingAt({}), group);
}

TEST_F(ItemContext, AnEmptyPointBelongsToItsSpreadOrToTheOneInView) {
    const UIDRef second = AddSpread();
    EXPECT_EQ(At(Bounds(second).Center()), second);
    EXPECT_EQ(AcceptingAt(Bounds(second).Center()), second);
    EXPECT_EQ(At({0, 1e6}), spread);
    view->spread.uid = kInvalidUID;
    EXPECT_FALSE(At({0, 1e6}));
}

TEST_F(ItemContext, AValueIsInherited) {
    const auto value = [&] { return GetUIDRef(utils->GetContextValue(Query<IItemContext>(group))); };
    EXPECT_FALSE(value());
    Query<Context>(spread)->hasValue = true;
    EXPECT_EQ(value(), spread);
    Query<Context>(group)->hasValue = true;
    EXPECT_EQ(value(), group);
}

}  // namespace
