/*
 * Tests which references the selection's suite offers for aligning and distributing, and how its
 * key object interacts with the stored align-to choice. Tests select items, then query the suite
 * or act through it; ReferencesWhere turns the yes-or-no queries into a list that can be compared
 * whole. SessionAction reads the choice from the session preferences, apart from the key object,
 * so one can change without the other.
 */
#include "AlignFixture.h"
#include "pageitems/selection/IAlignAndDistributeSuite.h"
#include "support/SelectionFixture.h"

namespace {

using enum AlignTo;

class AlignSuite : public AlignFixture<SelectionFixture> {
protected:
    template <class Test>
    static std::vector<AlignTo> ReferencesWhere(Test test) {
        std::vector<AlignTo> references{kSelection, kKeyObject, kPage, kSpread, kMargins, kBleed};
        // Erasing keeps the order, so expected lists must name the references in the order above.
        std::erase_if(references, std::not_fn(test));
        return references;
    }

    auto Alignable() const {
        return ReferencesWhere([&](AlignTo to) { return suite->CanAlign(Type(to, AlignEdge::kBottom)); });
    }

    auto Distributable(bool evenly) const {
        return ReferencesWhere(
            [&](AlignTo to) { return suite->CanDistribute(Type(to, DistributeKind::kHorizontalSpace), 0, evenly); });
    }

    static AlignToAction SessionAction() { return QuerySessionPreferences<IActionIDData>()->GetActionID(); }

    const InterfacePtr<IAlignAndDistributeSuite> suite = LayoutSuite<IAlignAndDistributeSuite>();
};

TEST_F(AlignSuite, EachReferenceNeedsEnoughItemsAndAnUnlockedOne) {
    const std::vector<AlignTo> none;
    const std::vector areas{kPage, kSpread, kMargins, kBleed};
    const std::vector allButKey{kSelection, kPage, kSpread, kMargins, kBleed};
    const std::vector all{kSelection, kKeyObject, kPage, kSpread, kMargins, kBleed};

    Select(small);
    EXPECT_FALSE(suite->HasKeyObjectOrMultipleItems());
    EXPECT_EQ(Alignable(), areas);
    EXPECT_EQ(Distributable(false), none);

    // Two items have nothing between them to space evenly, so even spacing needs an area here,
    // while a fixed distance works from any of the references.
    Select({small, medium});
    EXPECT_TRUE(suite->HasKeyObjectOrMultipleItems());
    EXPECT_EQ(Alignable(), allButKey);
    EXPECT_EQ(Distributable(false), all);
    EXPECT_EQ(Distributable(true), areas);

    Select(squares);
    suite->SetKeyObject(medium);
    // One unlocked square is enough. Even spacing still excludes the key object, from which items
    // are placed at a given distance.
    Lock({small, medium});
    EXPECT_EQ(Alignable(), all);
    EXPECT_EQ(Distributable(true), allButKey);

    Lock(large);
    EXPECT_EQ(Alignable(), none);
    EXPECT_EQ(Distributable(false), none);
}

TEST_F(AlignSuite, UnknownTypesAreReportedAndRefused) {
    Select(squares);
    // Six references times six edges use 0 to 35, and times eight kinds 0 to 47, so these are the
    // first numbers out of range.
    EXPECT_FALSE(suite->CanAlign(36));
    ExpectAssertion("Unknown Alignment type");
    EXPECT_FALSE(suite->CanDistribute(48, 0, false));
    ExpectAssertion("Unknown Distribute type");
}

TEST_F(AlignSuite, TheFirstItemIsTheDefaultKeyObjectOfBothActions) {
    // Medium comes first and so becomes the key object: it stays at 20 while the others start 50
    // to either side, and then the right edges meet its own at 40.
    Select({medium, small, large});
    EXPECT_EQ(suite->SetKeyObject({}), kSuccess);
    EXPECT_EQ(SessionAction(), AlignToAction::kKeyObject);

    ExpectUndoable([&] { suite->DistributeItems(Type(kKeyObject, DistributeKind::kLeftEdges), 50, false); });
    EXPECT_THAT(Lefts(squares), Are({-30, 20, 70}));
    ExpectUndoable([&] { suite->AlignItems(Type(kKeyObject, AlignEdge::kRight)); });
    EXPECT_THAT(Lefts(squares), Are({30, 20, 0}));
}

TEST_F(AlignSuite, TogglingMovesOrClearsTheKeyObjectAndLeavesTheChoice) {
    Select({small, medium});
    suite->ToggleKeyObject(small);
    EXPECT_TRUE(suite->IsKeyObjectSelected());
    // Large is not selected, so it can be the key object without counting as a selected one.
    suite->ToggleKeyObject(large);
    EXPECT_TRUE(suite->HasKeyObject());
    EXPECT_FALSE(suite->IsKeyObjectSelected());
    suite->ToggleKeyObject(large);
    EXPECT_FALSE(suite->HasKeyObject());
    EXPECT_EQ(SessionAction(), AlignToAction::kKeyObject);
}

TEST_F(AlignSuite, WithoutItemsSettingTheKeyObjectOnlySwitchesTheChoice) {
    EXPECT_EQ(suite->SetKeyObject({}), kSuccess);
    EXPECT_FALSE(suite->HasKeyObject());
    EXPECT_EQ(SessionAction(), AlignToAction::kKeyObject);
}

}  // namespace
