#include "database/MemoryStream.h"
#include "host/geometry/IPathGeometry.h"
#include "objectmodel/ObjectModel.h"
#include "support/SelectionFixture.h"

namespace {

using testing::ElementsAre;
using Components = std::vector<PointSelector>;

constexpr PointSelector A(int32_t point) { return PointSelector::Anchor(0, point); }
constexpr PointSelector S(int32_t start) { return PointSelector::Segment(0, start); }

class PathSelection : public SelectionFixture {
protected:
    PathSelection() {
        InOneStep([&] { Query<IPathGeometry>(open)->OpenPath(0); });
    }

    void Transfer(IVoStream& stream) const {
        const BossClass& layout = BossAccess::ClassOf(paths->GetBoss());
        const BossClass::Row& row = layout.Rows()[layout.FindRow(IID_IPATHSELECTION)];
        row.hooks->snapshotReadWrite(paths, stream, row.implementation);
    }

    const UIDRef closed = Rectangle({0, 0, 10, 10});
    const UIDRef open = Rectangle({20, 0, 30, 10});
    const InterfacePtr<IPathSelection> paths = LayoutSuite<IPathSelection>();
};

TEST_F(PathSelection, AWholeItemCountsForAllItsComponents) {
    SelectPaths({closed, Group({Oval({0, 0, 5, 5})}), open});
    EXPECT_EQ(paths->GetSelectionMode(), PathSelectionMode::kPathPoints);
    EXPECT_EQ(paths->GetItemList(), (UIDList{closed, open}));
    EXPECT_EQ(paths->CountSelectedComponents(closed), 8);
    EXPECT_TRUE(paths->IsComponentSelected(closed, S(3)));
    EXPECT_FALSE(paths->IsComponentSelected(open, S(3)));
    EXPECT_TRUE(paths->IsPathSelected(open, 0));
    EXPECT_FALSE(paths->IsPathSelected(open, 1));

    EXPECT_THAT(paths->GetSelectedComponents(open), ElementsAre(A(0), S(0), A(1), S(1), A(2), S(2), A(3)));
    EXPECT_EQ(paths->GetItemList(), (UIDList{open, closed}));
    InOneStep([&] { Query<IPathGeometry>(open)->ClosePath(0); });
    EXPECT_EQ(paths->GetPathSelectionList().CountComponents(open), 8);

    paths->SetItemsFully(closed);
    EXPECT_EQ(paths->GetItemList(), UIDList(closed));
}

TEST_F(PathSelection, AnAnchorBringsTheSegmentsThatExist) {
    struct Case {
        UIDRef item;
        PointSelector added;
        Components selected;
    };
    for (const auto& [item, added, selected] :
         {Case{closed, A(0), {A(0), S(3), S(0)}}, Case{open, A(0), {A(0), S(0)}}, Case{open, A(3), {A(3), S(2)}},
          Case{closed, S(1), {S(1)}}, Case{closed, A(5), {A(5)}}, Case{closed, A(-1), {A(-1)}},
          Case{closed, PointSelector::Anchor(-1, 0), {PointSelector::Anchor(-1, 0)}}}) {
        SCOPED_TRACE(added.pointIndex);
        SelectPoints(item, {added});
        EXPECT_EQ(paths->GetSelectedComponents(item), selected);
    }
}

TEST_F(PathSelection, DeselectingTakesDependentComponentsAlong) {
    SelectPaths({closed, open});
    paths->DeselectComponent(open, A(2));
    EXPECT_FALSE(paths->IsFullySelected(open));
    EXPECT_THAT(paths->GetSelectedComponents(open), ElementsAre(A(0), S(0), A(1), S(1), S(2), A(3)));
    paths->DeselectComponentsOfItem(closed, {S(3), S(-1), A(-1)});
    EXPECT_THAT(paths->GetSelectedComponents(closed), ElementsAre(S(0), A(1), S(1), A(2), S(2)));

    SelectPoints(open, {A(2)});
    paths->DeselectComponent(open, A(2));
    EXPECT_TRUE(paths->IsEmpty());

    // Several items at once, each as alone.
    SelectPaths({closed, open});
    PathSelectionList dropped(database);
    ASSERT_EQ(dropped.Add(open, A(2)), kSuccess);
    ASSERT_EQ(dropped.Add(closed, {S(3), A(-1)}), kSuccess);
    EXPECT_EQ(paths->DeselectComponentsOfItems(dropped), kSuccess);
    EXPECT_THAT(paths->GetSelectedComponents(open), ElementsAre(A(0), S(0), A(1), S(1), S(2), A(3)));
    EXPECT_THAT(paths->GetSelectedComponents(closed), ElementsAre(S(0), A(1), S(1), A(2), S(2)));
}

TEST_F(PathSelection, AnItemBecomesFullySelectedWhenItIsChecked) {
    SelectPoints(closed, {A(0), A(1), A(2)});
    EXPECT_FALSE(paths->CheckFullySelected(closed));
    SelectPoints(closed, {A(0), A(1), A(2), A(3)});
    EXPECT_FALSE(paths->IsFullySelected(closed));
    EXPECT_TRUE(paths->CheckFullySelected(closed));
    EXPECT_TRUE(paths->IsFullySelected(closed));
}

TEST_F(PathSelection, FindsTheOneAnchorOrSegment) {
    using Answer = std::optional<PointSelector>;
    struct Case {
        UIDRef item;
        Components selected;
        Answer anchor, segment, between;
    };
    int row = 0;
    for (const Case& test : {
             Case{closed, {A(2)}, A(2), {}, {}},
             Case{closed, {A(0)}, A(0), {}, {}},
             Case{open, {A(3), S(0)}, {}, {}, {}},
             Case{closed, {A(0), A(1)}, {}, {}, {}},
             Case{closed, {S(1)}, {}, S(1), {}},
             Case{closed, {S(2), S(1)}, {}, {}, A(2)},
             Case{closed, {S(3), S(0)}, {}, {}, A(0)},
             Case{open, {S(3), S(0)}, {}, {}, {}},
             Case{closed, {S(0), S(2)}, {}, {}, {}},
         }) {
        SCOPED_TRACE(row++);
        SelectPoints(test.item, test.selected);
        const auto of = [&](Answer part) {
            return part ? std::optional(SelectedComponent{test.item, *part}) : std::nullopt;
        };
        EXPECT_EQ(paths->GetSingleSelectedAnchor(), of(test.anchor));
        EXPECT_EQ(paths->GetSingleSelectedSegment(), of(test.segment));
        EXPECT_EQ(paths->GetAnchorBetweenSelectedSegments(), of(test.between));
    }
}

TEST_F(PathSelection, AWholeItemIsOneAnchorOnlyWhenItHasNoOtherPoint) {
    SelectPaths(open);
    EXPECT_FALSE(paths->GetSingleSelectedAnchor());
    InOneStep([&] {
        const auto geometry = Query<IPathGeometry>(open);
        geometry->RemoveAllPaths();
        geometry->AppendPoint(geometry->AddPath(), VoPathPoint({5, 5}));
    });
    EXPECT_EQ(paths->GetSingleSelectedAnchor(), (SelectedComponent{open, A(0)}));
    EXPECT_EQ(paths->CountSelectedComponents(open), 1);
}

TEST_F(PathSelection, RefusesAnotherDatabase) {
    SelectPaths(closed);
    const UIDRef foreign{Documents::New().database, closed.uid};
    EXPECT_EQ(paths->SetItemsFully(foreign), kFailure);
    EXPECT_EQ(paths->SetSelection(PathSelectionList(foreign.database)), kFailure);
    EXPECT_FALSE(paths->IsItemSelected(foreign));
    ExpectAssertion("Mismatched databases");
    EXPECT_TRUE(paths->IsFullySelected(closed));
}

TEST_F(PathSelection, ASnapshotComesBackAndItsCountsAreNotTrusted) {
    SelectPaths({closed, open});
    const Components expanded = paths->GetSelectedComponents(open);
    std::string bytes;
    WriteStream out(bytes);
    Transfer(out);
    const auto read = [&](const std::string& snapshot) {
        paths->Clear();
        ReadStream in(snapshot);
        Transfer(in);
    };

    read(bytes);
    EXPECT_TRUE(paths->IsFullySelected(closed) && paths->IsFullySelected(open));
    EXPECT_EQ(paths->GetItemList(), (UIDList{open, closed}));

    // The last eight bytes are the count of flags, and two flags.
    for (const int32_t count : {-1, 0, 0x7FFF'FFFF}) {
        read(bytes.substr(0, bytes.size() - 8).append(reinterpret_cast<const char*>(&count), sizeof count));
        EXPECT_EQ(paths->GetSelectedComponents(open), expanded);
    }

    // Before them stand the count of whole items, and two UIDs.
    for (const int32_t count : {-1, 0x7FFF'FFFF}) {
        read(bytes.substr(0, bytes.size() - 20).append(reinterpret_cast<const char*>(&count), sizeof count));
        EXPECT_EQ(paths->GetItemList(), UIDList(open));
        EXPECT_FALSE(paths->IsFullySelected(open));
    }
}

}  // namespace
