/*
 * Checks where the ruler's zero lies, which page a position belongs to, and how angles are brought
 * into one turn. The preference in the workspace selects the rule for the origin, and the order of
 * facing pages decides which way the indexes run. The spread's offset and a zero point of (3, 4)
 * are set beforehand, so an expected origin can be read as a sum.
 */
#include "host/document/IPageLayoutPrefs.h"
#include "host/document/ISpread.h"
#include "host/document/RulerSettings.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/transform/ITransformUpdateUtils.h"
#include "support/DocumentFixture.h"
#include "support/GeometryMatchers.h"

namespace {

using testing::ElementsAre;

/// Two pages that span (-100, -100) to (100, 100) of a spread, which lies 1000 to the right on the pasteboard.
class Rulers : public DocumentFixture {
protected:
    Rulers() : DocumentFixture({.pages = 2, .width = 100, .height = 200}) {
        SetMatrix(spread, VoMatrix::Translation(1000, 0));
        Set<IRulerZeroPoint>(workspace, {3, 4});
    }

    template <class I>
    static void Set(const UIDRef& object, typename I::Value value) {
        InOneStep([&] { Query<I>(object)->Set(value); });
    }

    void UseFacingPages(PageOrder order) {
        InOneStep([&] {
            Query<IPageLayoutPrefs>(workspace)->SetPagesPerSpread(2);
            Query<IPageLayoutPrefs>(workspace)->SetPageOrder(order);
        });
        if (order == PageOrder::kLeftToRight) return;
        // The left matrix is copied first, because the next line overwrites it. A second call
        // would swap the pages back.
        const VoMatrix left = Matrix(Page(0));
        SetMatrix(Page(0), Matrix(Page(1)));
        SetMatrix(Page(1), left);
    }

    static void Shift(const UIDRef& page, VoReal x) { SetMatrix(page, Matrix(page).Translate(x, 0)); }

    VoPoint Origin(int32_t page = 0) const { return rulers->GetRulerOrigin(Query<ISpread>(spread), page); }

    /// For each x of the spread.
    std::vector<int32_t> PagesAt(std::initializer_list<VoReal> positions) const {
        std::vector<int32_t> pages;
        for (const VoReal x : positions)
            pages.push_back(rulers->GetRulerPageIndex(Query<ISpread>(spread), {1000 + x, 0}));
        return pages;
    }

    const Utils<ITransformUpdateUtils> rulers;
};

TEST_F(Rulers, ThePreferenceChoosesTheOriginAndIsSavedWithTheDocument) {
    // 1000 - 100 + 3 and -100 + 4: the default counts from the top left of the spread, even for
    // page 1. The binding leaves the zero point out, and the page rule starts at page 1's own
    // edge, 1000 + 0 + 3.
    EXPECT_EQ(Origin(1), (VoPoint{903, -96}));
    Set<ICoordinatePrefs>(workspace, RulerOriginKind::kBinding);
    EXPECT_EQ(Origin(1), (VoPoint{1000, -100}));
    Set<ICoordinatePrefs>(workspace, RulerOriginKind{7});
    EXPECT_EQ(Origin(1), VoPoint{});
    Set<ICoordinatePrefs>(workspace, RulerOriginKind::kPage);
    SaveAndOpen();
    EXPECT_EQ(Origin(1), (VoPoint{1003, -96}));

    EXPECT_EQ(rulers->GetRulerOrigin(nullptr, 0), VoPoint{});
    EXPECT_EQ(rulers->GetRulerPageIndex(nullptr, {}), 0);
    ExpectAssertion("spread");
}

TEST_F(Rulers, SinglePagesRuleWhatIsNearestAndTheirZeroPointScalesWithThem) {
    InOneStep([&] { Query<IPageLayoutPrefs>(workspace)->SetPagesPerSpread(1); });
    Set<ICoordinatePrefs>(workspace, RulerOriginKind::kPage);
    EXPECT_THAT(PagesAt({-500, -1, 1, 500}), ElementsAre(0, 0, 1, 1));
    EXPECT_EQ(Origin(-1), (VoPoint{903, -96}));
    SetMatrix(Page(1), Matrix(Page(1)).Scale(2, 2));
    // Index 9 is held to the last page. Scaling moves that page's top to -200 and its zero point
    // to (6, 8), hence 1000 + 6 and -200 + 8.
    EXPECT_EQ(Origin(9), (VoPoint{1006, -192}));
}

TEST_F(Rulers, FacingPagesFromLeftToRight) {
    UseFacingPages(PageOrder::kLeftToRight);
    Set<ICoordinatePrefs>(workspace, RulerOriginKind::kPage);
    Shift(Page(1), 10);

    // Page 1 now spans 10 to 110. The gap before it belongs to page 0, while its right edge gives
    // index 2, with the origin at that edge: 1000 + 110 + 3.
    EXPECT_THAT(PagesAt({-500, -100, 0, 9, 10, 109, 110}), ElementsAre(0, 0, 0, 0, 1, 1, 2));
    EXPECT_THAT((std::array{Origin(-1).x, Origin(0).x, Origin(1).x, Origin(2).x}), ElementsAre(903, 903, 1013, 1113));
}

TEST_F(Rulers, FacingPagesFromRightToLeft) {
    UseFacingPages(PageOrder::kRightToLeft);
    Set<ICoordinatePrefs>(workspace, RulerOriginKind::kPage);
    Shift(Page(0), 10);

    // Page 0 lies on the right here, so -1 means the area to its right, with origin 1113, and the
    // gap goes to page 1. Left of both pages gives 2, which shares page 1's origin.
    EXPECT_THAT(PagesAt({500, 110, 109, 10, 9, -100, -101}), ElementsAre(-1, -1, 0, 0, 1, 1, 2));
    EXPECT_THAT((std::array{Origin(-1).x, Origin(0).x, Origin(1).x, Origin(2).x}), ElementsAre(1113, 1013, 903, 903));
}

TEST_F(Rulers, TheBindingIsCountedInTheOrderOfThePages) {
    Set<ICoordinatePrefs>(workspace, RulerOriginKind::kBinding);
    const auto bindings = [&](PageOrder order) {
        UseFacingPages(order);
        std::vector<VoReal> positions;
        for (const int32_t index : {0, 1, 2}) {
            Set<IBindingIndex>(spread, index);
            positions.push_back(Origin().x);
        }
        return positions;
    };
    // Left to right has to run first, since the swap made for the other order is not undone.
    EXPECT_THAT(bindings(PageOrder::kLeftToRight), ElementsAre(900, 1000, 1100));
    EXPECT_THAT(bindings(PageOrder::kRightToLeft), ElementsAre(1100, 1000, 900));
}

TEST_F(Rulers, AnglesAreBroughtIntoOneTurn) {
    // Half turns end up at 180 rather than -180. A tiny negative angle stays as it is instead of
    // becoming almost 360.
    for (const auto& [angle, full, half] : {std::array<VoReal, 3>{190, 190, -170},
                                            {-180, 180, 180},
                                            {540, 180, 180},
                                            {-90, 270, -90},
                                            {370, 10, 10},
                                            {-1e-9, -1e-9, -1e-9}}) {
        EXPECT_EQ(rulers->NormalizeAngle360(angle), full);
        EXPECT_EQ(rulers->NormalizeAngle180(angle), half);
    }
}

}  // namespace
