/*
 * Checks how IGuideDataSuite reads and changes the guides of a selection that also holds a box,
 * which the suite has to pass over. Guides are prepared through IGuideData and then selected. The
 * getters append to the vector of the caller, so values from several calls can be gathered in one.
 */
#include "pageitems/selection/IGuideDataSuite.h"
#include "support/SelectionFixture.h"

namespace {

using testing::ElementsAre;

class GuideDataSuite : public SelectionFixture {
protected:
    static InterfacePtr<IGuideDataSuite> Guides() { return Suite<IGuideDataSuite>(); }

    UIDRef GuideWith(VoReal threshold) {
        const UIDRef guide = HorizontalGuide(0);
        InOneStep([&] { Query<IGuideData>(guide)->SetSettings({.horizontal = true, .threshold = threshold}); });
        return guide;
    }

    const UIDRef box = Rectangle({0, 0, 9, 9});
};

TEST_F(GuideDataSuite, ValuesAreAppendedOnceEach) {
    Select({GuideWith(100.1), box, GuideWith(100), GuideWith(100.000000001), GuideWith(7)});
    std::vector<VoReal> thresholds{7};
    Guides()->GetThreshold(thresholds);
    // The 7 was in the vector beforehand and is not added again. 100.000000001 counts as equal to
    // 100, so of the four guides only 100.1 and 100 add a value, in the order of selection.
    EXPECT_THAT(thresholds, ElementsAre(7, 100.1, 100));
}

TEST_F(GuideDataSuite, EachSetterIsOneStepForAllGuides) {
    Select({HorizontalGuide(0), box, VerticalGuide(0)});
    EXPECT_TRUE(Guides()->AreGuidesSelected());
    ExpectUndoable([&] { EXPECT_EQ(Guides()->DoSetColor(workspace.uid), kSuccess); });
    ExpectUndoable([&] { EXPECT_EQ(Guides()->DoSetThreshold(2), kSuccess); });
    ExpectUndoable([&] { EXPECT_EQ(Guides()->DoSetType(GuideType::kLiquid), kSuccess); });
    ExpectUndoable([&] { EXPECT_EQ(Guides()->DoSetGrowZone(3), kSuccess); });

    std::vector<UID> colors;
    std::vector<GuideType> types;
    std::vector<VoReal> reals;
    Guides()->GetColor(colors);
    Guides()->GetType(types);
    Guides()->GetThreshold(reals);
    Guides()->GetGrowZone(reals);
    EXPECT_THAT(colors, ElementsAre(workspace.uid));
    EXPECT_THAT(types, ElementsAre(GuideType::kLiquid));
    // One vector went through both getters, so the grow zone 3 follows the threshold 2.
    EXPECT_THAT(reals, ElementsAre(2, 3));
}

TEST_F(GuideDataSuite, GuidesAboveAThresholdAreDeselected) {
    const UIDRef shown = GuideWith(50.000000001);
    Select({GuideWith(60), box, shown});
    EXPECT_EQ(Guides()->DeselectGuidesAboveThreshold(50), kSuccess);
    // 50.000000001 is too close to 50 to count as above it, so only the guide with 60 is dropped.
    // The box has no threshold and stays.
    EXPECT_EQ(Selected(), UIDList({box, shown}));
}

TEST_F(GuideDataSuite, SettingWithoutGuidesIsReported) {
    Select(box);
    EXPECT_FALSE(Guides()->AreGuidesSelected());
    ExpectNoChange([&] { Guides()->DoSetGrowZone(3); });
    ExpectAssertion("Why are we calling DoSetGrowZone when AreGuidesSelected is kFalse");
}

}  // namespace
