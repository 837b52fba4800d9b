#include "host/scripting/RequestContext.h"
#include "pageitems/queries/IPasteboardUtils.h"
#include "support/GeometryMatchers.h"
#include "support/TestView.h"
#include "support/TextFixture.h"

namespace {

class Pasteboard : public TextFixture {
protected:
    const Utils<IPasteboardUtils> utils;
    const InterfacePtr<TestView> view = TestView::Showing(spread);
    const UIDRef second = AddSpread();
    const VoPoint onSecond = Bounds(second).Center();
};

TEST_F(Pasteboard, FindsTheSpreadAtOrNearAPoint) {
    const VoPoint beside{1e5, onSecond.y};
    EXPECT_EQ(GetUIDRef(utils->QuerySpreadAtPoint(view, onSecond)), second);
    EXPECT_FALSE(utils->QuerySpreadAtPoint(view, beside));
    EXPECT_EQ(GetUIDRef(utils->QueryNearestSpread(view, beside)), second);
    EXPECT_FALSE(utils->QueryNearestSpread(nullptr, beside));
    ExpectAssertion("No visible Spread???");
}

TEST_F(Pasteboard, FindsTheFirstSpreadThatReachesACoordinate) {
    EXPECT_EQ(GetUIDRef(utils->QuerySpreadAtPointByCentre(view, onSecond.y, false)), second);
    EXPECT_EQ(GetUIDRef(utils->QuerySpreadAtPointByCentre(view, 100, true)), spread);
    EXPECT_FALSE(utils->QuerySpreadAtPointByCentre(view, onSecond.y, true));

    view->spread = Documents::AddMasterSpread(document);
    EXPECT_EQ(GetUIDRef(utils->QuerySpreadAtPointByCentre(view, 100, true)), view->spread);
}

TEST_F(Pasteboard, MeasuresAnItemAndItsSpread) {
    const UIDRef item = Rectangle({0, 0, 10, 20}, LayerOf(second));
    EXPECT_EQ(utils->GetItemBounds(Query<IHierarchy>(item)), (VoRect{0, onSecond.y, 10, onSecond.y + 20}));
    EXPECT_EQ(GetUIDRef(utils->QuerySpread(Query<IHierarchy>(item))), second);
    EXPECT_EQ(utils->GetPasteboardBoundsOfList({Rectangle({0, 0, 1, 1}), item}), (VoRect{-2306, -2396, 2306, 2396}));

    for (const UIDRef& onNone : {spread, Anchor(item, TextFrame({0, 0, 9, 9}))}) {
        EXPECT_FALSE(utils->QuerySpread(Query<IHierarchy>(onNone)));
        EXPECT_EQ(utils->GetPasteboardBoundsOfList(onNone), kEmptyRect);
        ExpectAssertion("No spread in PasteboardUtils::GetPasteboardBounds()");
    }
    EXPECT_EQ(utils->GetPasteboardBoundsOfList({}), kEmptyRect);
    ExpectAssertion("Nil item in PasteboardUtils::GetPasteboardBounds()");
}

TEST_F(Pasteboard, FromVersionThreeAnInlineItemIsOnTheSpreadOfItsText) {
    const auto item = Query<IHierarchy>(Anchor(Oval({0, 0, 1, 1}), TextFrame({0, 0, 9, 9}, LayerOf(second))));
    EXPECT_EQ(GetUIDRef(utils->QueryItemSpread(item, {.version = kRk3ScriptVersion}, false)), second);
    EXPECT_FALSE(utils->QueryItemSpread(item, {.version = kRk2ScriptVersion}, false));
    EXPECT_FALSE(utils->QueryItemSpread(nullptr, {}, false));
}

}  // namespace
