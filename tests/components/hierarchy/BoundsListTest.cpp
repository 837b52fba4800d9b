/*
 * Tests the cached bounds that a group keeps for its children. An entry is measured when it is
 * read and then kept until its child changes or it is invalidated; moves, removals and undo in the
 * hierarchy carry the entries along. Calling the list directly bypasses the hierarchy and can put
 * the two out of step, and an extra entry is then reported and the list rebuilt. Further tests
 * store the entries, read them back and convert them.
 */
#include "database/DataBase.h"
#include "database/MemoryStream.h"
#include "database/StoredData.h"
#include "host/items/CShape.h"
#include "host/text/ITextOnPathItem.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/hierarchy/BoundsListFormat.h"
#include "pageitems/hierarchy/IPageItemBoundsList.h"
#include "support/DocumentFixture.h"
#include "support/GeometryMatchers.h"

using testing::ElementsAre;

namespace {

// Shared with objects that are created by class name and so get no arguments from a test. Neither
// variable is reset between tests, so a test has to set the one it uses beforehand.
int measurements = 0;
UID pathUnderText;

class CountingShape final : public CShape {
public:
    using CShape::CShape;

    VoRect GetPaintedBBox(const VoMatrix& matrix, const Transform::CoordinateSpace& space) const override {
        ++measurements;
        return CShape::GetPaintedBBox(matrix, space);
    }
};

class TextAlongPath final : public CVoUnknown<ITextOnPathItem> {
public:
    using CVoUnknown::CVoUnknown;

    UID GetPathItemUID() const override { return pathUnderText; }
};

DEFINE_HOST_IMPLEMENTATION(CountingShape);
DEFINE_HOST_IMPLEMENTATION(TextAlongPath);

const BossTable kClasses{
    Boss("CountedItem"_class, kSplineItemBoss, {{IID_ISHAPE, "CountingShape"_impl}}),
    Boss("TextAlongPath"_class, "HierarchyNode"_class, {{IID_ITEXTONPATHITEM, "TextAlongPath"_impl}}),
    Boss("ListWithoutHierarchy"_class, {{IID_IPAGEITEMBOUNDSLIST, kPageItemBoundsListImpl}}),
};

constexpr VoRect kA{0, 0, 10, 10};
constexpr VoRect kB{20, 0, 30, 10};
constexpr VoRect kC{40, 0, 50, 10};

class BoundsList : public DocumentFixture {
protected:
    std::vector<VoRect> Entries() const {
        std::vector<VoRect> entries;
        for (int32_t i = 0; i < list->GetCount(); ++i) entries.push_back(list->GetNthBounds(i));
        return entries;
    }

    // Pairs the row that describes the list in the owner's class with the live interface, so that
    // Write and Read work on the very list the test queries.
    static StoredPart Stored(const UIDRef& owner) {
        const BossClass& described = BossAccess::ClassOf(*owner.FindBoss());
        return {described.Rows()[described.FindRow(IID_IPAGEITEMBOUNDSLIST)], *Query<IPageItemBoundsList>(owner)};
    }

    const UIDRef a = Rectangle(kA);
    const UIDRef b = Rectangle(kB);
    const UIDRef c = Rectangle(kC);
    const UIDRef group = Group({a, b, c});
    IPageItemBoundsList* const list = Query<IPageItemBoundsList>(group);
};

TEST_F(BoundsList, HoldsPaintedBoundsInTheOwnersCoordinates) {
    // Scaling(0, 2) cannot be inverted, so the expected rects can hold only if measuring needs no
    // way back through the group's own matrix.
    for (const VoMatrix& owners : {VoMatrix::Rotation(30).Translate(5, 7), VoMatrix::Scaling(0, 2)}) {
        SetMatrix(group, owners);
        list->InvalidateAll();
        EXPECT_THAT(Entries(), ElementsAre(kA, kB, kC));
    }
    NewItem("TextAlongPath"_class, group);
    EXPECT_EQ(list->GetNthBounds(3), kEmptyRect);
}

TEST_F(BoundsList, MeasuresAChildOnceUntilItChanges) {
    const UIDRef counted = NewItem("CountedItem"_class, group);
    measurements = 0;
    Entries();
    // Changing a sibling and moving the counted child to the front must both leave its entry
    // valid; the entry travels to index 0 with the child.
    SetMatrix(a, VoMatrix::Translation(1, 0));
    InOneStep([&] { Query<IHierarchy>(group)->MoveChild(Query<IHierarchy>(counted), 0); });
    Entries();
    EXPECT_EQ(measurements, 1);

    // The change just drops the entry; measuring waits for the next read.
    SetMatrix(counted, VoMatrix::Translation(1, 0));
    EXPECT_EQ(measurements, 1);
    Entries();
    EXPECT_EQ(measurements, 2);
}

TEST_F(BoundsList, FollowsTheHierarchyThroughUndo) {
    Entries();
    InOneStep([&] {
        Query<IHierarchy>(group)->MoveChild(Query<IHierarchy>(a), 2);
        Query<IHierarchy>(group)->Remove(Query<IHierarchy>(c));
        SetMatrix(b, VoMatrix::Translation(20, 0));
    });
    // The children left are b and a. The first rect is that of b, moved by 20 from 20 to 40, and
    // not that of the removed c.
    EXPECT_THAT(Entries(), ElementsAre(kC, kA));
    Undo();
    EXPECT_THAT(Entries(), ElementsAre(kA, kB, kC));
    Redo();
    EXPECT_THAT(Entries(), ElementsAre(kC, kA));
}

TEST_F(BoundsList, InvalidatingTellsWhetherItMatteredAndModifiesNothing) {
    const UIDRef text{database, database->NewUID("TextAlongPath"_class)};
    pathUnderText = b.uid;
    // The undone change leaves a step to redo, so that the Redo at the end can follow the
    // invalidations.
    SetMatrix(a, VoMatrix::Translation(1, 0));
    Undo();
    DataBase::Of(*database).SetModified(false);

    EXPECT_FALSE(list->InvalidateAll());
    Entries();
    EXPECT_TRUE(list->Invalidate(a.FindBoss()));
    EXPECT_FALSE(list->Invalidate(a.FindBoss()));
    EXPECT_FALSE(list->Invalidate(layer.FindBoss()));
    // The text is not a child of the group. It leads to b, the path it runs along, so the next
    // line finds that entry already invalid. Entry c is still valid and makes InvalidateAll answer
    // true.
    EXPECT_TRUE(list->Invalidate(text.FindBoss()));
    EXPECT_FALSE(list->Invalidate(b.FindBoss()));
    EXPECT_TRUE(list->InvalidateAll());

    EXPECT_FALSE(database->IsModified());
    Redo();
}

TEST_F(BoundsList, EveryValidEntryCanBeInvalidatedOnceWhateverUndoAndReadingLeft) {
    const auto invalidateEach = [&] {
        // The braces make the calls run from left to right, which matters because a call changes
        // the list.
        return std::vector<bool>{list->Invalidate(a.FindBoss()), list->Invalidate(b.FindBoss()),
                                 list->Invalidate(c.FindBoss())};
    };
    Entries();
    InOneStep([&] { SetMatrix(b, VoMatrix::Translation(20, 0)); });
    Undo();
    Entries();
    EXPECT_THAT(invalidateEach(), ElementsAre(true, true, true));
    EXPECT_THAT(invalidateEach(), ElementsAre(false, false, false));

    Entries();
    const std::string bytes = Stored(group).Write();
    list->InvalidateAll();
    ASSERT_TRUE(Stored(group).Read(bytes));
    EXPECT_THAT(invalidateEach(), ElementsAre(true, true, true));
}

TEST_F(BoundsList, FindsTheChildrenThatTouchAnArea) {
    // The area meets b just in the corner (30, 10) and c just in (40, 10), and touching is enough.
    // The second argument leaves one child out.
    const VoRect touchingBoth{30, 10, 40, 20};
    EXPECT_THAT(list->GetIntersectingItems(touchingBoth), ElementsAre(b, c));
    EXPECT_THAT(list->GetIntersectingItems(touchingBoth, c.uid), ElementsAre(b));

    UIDList visited;
    list->GetIntersectingItems(kInfiniteRect, [&](const UIDRef& child) {
        visited.Append(child);
        // Returning true ends the walk, so c is not visited.
        return child == b;
    });
    EXPECT_THAT(visited, ElementsAre(a, b));
}

TEST_F(BoundsList, IndexesOutsideTheListMeanItsEnd) {
    Entries();
    // From A, B, C the first move gives B, C, A and the second C, A, B. The hierarchy itself keeps
    // its order.
    list->Move(0, -1);
    list->Move(0, 99);
    EXPECT_THAT(Entries(), ElementsAre(kC, kA, kB));
    list->Remove(-1);
    // The new entry has no bounds yet, so reading it measures the group's third child, which is
    // still c whatever the order of the other entries.
    list->Insert(99);
    EXPECT_THAT(Entries(), ElementsAre(kC, kA, kC));
    list->InvalidateAll();
}

TEST_F(BoundsList, ReportsMisuseAndRebuildsItself) {
    // These uses start from four entries for three children. GetNthBounds(1) shows that the list
    // is rebuilt before it answers: the inserted entry had pushed A to index 1, yet B is returned.
    const std::pair<const char*, std::function<void()>> kAfterAnExtraEntry[] = {
        {"::Move : IPageItemBoundsList inconsistent", [&] { list->Move(0, 1); }},
        {"::Invalidate : IPageItemBoundsList inconsistent", [&] { EXPECT_FALSE(list->Invalidate(a.FindBoss())); }},
        {"::GetNthBounds : IPageItemBoundsList inconsistent", [&] { EXPECT_EQ(list->GetNthBounds(1), kB); }},
        {"::GetIntersectingItems : IPageItemBoundsList inconsistent",
         [&] { EXPECT_THAT(list->GetIntersectingItems(kB), ElementsAre(b)); }},
        {"::Remove : Index out of bounds", [&] { list->Remove(4); }},
    };
    for (const auto& [report, use] : kAfterAnExtraEntry) {
        list->Insert(0);
        use();
        ExpectAssertion(report);
        EXPECT_THAT(Entries(), ElementsAre(kA, kB, kC));
    }

    list->Move(3, 0);
    ExpectAssertion("::Move : Index out of bounds");
    EXPECT_EQ(list->GetNthBounds(3), kEmptyRect);
    ExpectAssertion("::GetNthBounds : Index out of bounds");

    const auto empty = Query<IPageItemBoundsList>(Group({}));
    EXPECT_EQ(empty->GetCount(), 0);
    // -1 means the last entry, and an empty list has none.
    empty->Remove(-1);
    ExpectAssertion("::Remove : Illegal Operation");
}

TEST_F(BoundsList, StoredEntriesKeepTheirFlagsUnlessConverted) {
    Entries();
    list->Invalidate(b.FindBoss());
    const std::string stored = Stored(group).Write();
    ASSERT_EQ(stored.size(), 4 + 3 * 33);
    list->InvalidateAll();
    ASSERT_TRUE(Stored(group).Read(stored));
    EXPECT_FALSE(list->Invalidate(b.FindBoss()));
    EXPECT_TRUE(list->InvalidateAll());

    std::string converted;
    ReadStream in(stored);
    WriteStream out(converted);
    ConvertPageItemBoundsListStream(in, out);
    // The list was invalidated as a whole above, so equal bytes mean that conversion also clears
    // the valid flags stored for a and c.
    EXPECT_EQ(converted, Stored(group).Write());
}

TEST_F(BoundsList, ADamagedCountIsRefused) {
    for (const std::string& damaged : {std::string("\xFF\xFF\xFF\xFF"), std::string("\xFF\xFF\xFF\x7F")}) {
        EXPECT_FALSE(Stored(group).Read(damaged));
        EXPECT_THAT(Entries(), ElementsAre(kA, kB, kC));
        EXPECT_TRUE(Stored(group).Read(Stored(group).Write()));
        EXPECT_THAT(Entries(), ElementsAre(kA, kB, kC));

        std::string converted;
        ReadStream in(damaged);
        WriteStream out(converted);
        ConvertPageItemBoundsListStream(in, out);
        EXPECT_TRUE(in.HasFailed());
    }
}

TEST_F(BoundsList, AnOwnerWithoutAHierarchyHasNoChildren) {
    const UIDRef owner{database, database->NewUID("ListWithoutHierarchy"_class)};
    const auto orphan = Query<IPageItemBoundsList>(owner);
    EXPECT_EQ(orphan->GetCount(), 0);

    // Entries read from a document name children that this owner cannot have.
    ASSERT_TRUE(Stored(owner).Read(Stored(group).Write()));
    // The first report comes from the mismatch. Rebuilding leaves no entries, so index 0 is then
    // out of bounds as well, and the entries must be read in again for the next call.
    EXPECT_EQ(orphan->GetNthBounds(0), kEmptyRect);
    ExpectAssertion("::GetNthBounds : IPageItemBoundsList inconsistent");
    ExpectAssertion("::GetNthBounds : Index out of bounds");
    ASSERT_TRUE(Stored(owner).Read(Stored(group).Write()));
    EXPECT_TRUE(orphan->GetIntersectingItems(kInfiniteRect).IsEmpty());
    ExpectAssertion("::GetIntersectingItems : IPageItemBoundsList inconsistent");
    EXPECT_FALSE(orphan->Invalidate(a.FindBoss()));
}

}  // namespace
