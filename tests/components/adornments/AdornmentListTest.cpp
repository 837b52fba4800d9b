/*
 * Checks a page item's adornment list through its iterators, counts and stored bytes. The two
 * implementations registered here answer draw orders and priorities from one shared map, keyed by
 * the class of the boss they sit on, so a test fills the map first and adds classes afterwards.
 * The fixture makes a rectangle, queries its list and changes it inside single steps. The stored
 * form is compared byte for byte with streams built by hand, and damaged streams are read back the
 * same way.
 */
#include "database/MemoryStream.h"
#include "database/StoredData.h"
#include "host/drawing/IAdornmentHandleShape.h"
#include "host/drawing/IAdornmentShape.h"
#include "host/items/IClassIDListData.h"
#include "host/items/IPageItemCache.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/adornments/IPageItemAdornmentList.h"
#include "support/DocumentFixture.h"

namespace {

using enum AdornmentDrawOrder;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr ClassID kA = "AdornmentA"_class;
constexpr ClassID kB = "AdornmentB"_class;
constexpr ClassID kC = "AdornmentC"_class;
// Has no entry in the boss table below, so the list meets a class that it can't make a boss of.
constexpr ClassID kUnknown = "NoAdornment"_class;

struct Traits {
    AdornmentDrawOrder orders = kAfterShape;
    VoReal priority = 0;
    HandleDrawOrder handleOrders = HandleDrawOrder::kAfterHandles;
};

/// What each of the three classes answers in the running test.
std::map<ClassID, Traits> traits;

class SettableAdornment final : public CAdornmentShape {
public:
    using CAdornmentShape::CAdornmentShape;

    // GetClass(this) tells the three bosses apart although they share this code. The map's
    // operator[] inserts default traits for a class the test left out.
    AdornmentDrawOrder GetDrawOrderBits() const override { return traits[GetClass(this)].orders; }
    VoReal GetPriority() const override { return traits[GetClass(this)].priority; }
    void Draw(IShape*, AdornmentDrawOrder, GraphicsData&, DrawFlags) override {}
};

class SettableHandle final : public CAdornmentHandleShape {
public:
    using CAdornmentHandleShape::CAdornmentHandleShape;

    HandleDrawOrder GetDrawOrderBits() const override { return traits[GetClass(this)].handleOrders; }
    void DrawHandles(IVoUnknown*, HandleDrawOrder, GraphicsData&, IConcreteSelection*, DrawFlags) override {}
};

DEFINE_HOST_IMPLEMENTATION(SettableAdornment);
DEFINE_HOST_IMPLEMENTATION(SettableHandle);

// B and C add no rows of their own; they inherit both interfaces from A and differ in class alone.
const BossTable kBosses{
    Boss(kA, {{IID_IADORNMENTSHAPE, "SettableAdornment"_impl}, {IID_IADORNMENTHANDLESHAPE, "SettableHandle"_impl}}),
    Boss(kB, kA, {}),
    Boss(kC, kA, {}),
};

// Walks to the null that ends the iterator, then compares the iterator's count with what was
// handed out. Stored records that the walk skips are thus absent from this count, though
// GetAdornmentCount includes them.
std::vector<ClassID> ClassesIn(IAdornmentIterator* iterator) {
    std::vector<ClassID> classes;
    while (const IVoUnknown* adornment = iterator->GetNext()) classes.push_back(GetClass(adornment));
    EXPECT_EQ(iterator->GetCount(), std::ssize(classes));
    return classes;
}

/// The fields, one after the other.
template <class... Fields>
std::string Bytes(Fields... fields) {
    // Each field is written at the size of its own type without padding, so 0 and 0.0 are not
    // interchangeable in a call: one is an int, the other a double.
    std::string bytes;
    WriteStream stream(bytes);
    (stream.XferBytes(&fields, sizeof fields), ...);
    return bytes;
}

class AdornmentList : public DocumentFixture {
protected:
    // The map is global, so the entries of an earlier test have to go before this one adds
    // anything.
    AdornmentList() { traits.clear(); }

    std::vector<ClassID> Adornments(AdornmentDrawOrder order = kAll, bool unique = false) const {
        return ClassesIn(list->CreateAdornmentIterator(order, unique));
    }
    std::vector<ClassID> Handles(HandleDrawOrder order = HandleDrawOrder::kAll) const {
        return ClassesIn(list->CreateHandleAdornmentIterator(order));
    }

    void Add(std::initializer_list<ClassID> adornments) {
        InOneStep([&] {
            for (const ClassID adornment : adornments) list->AddAdornment(adornment);
        });
    }
    void AddHandles(std::initializer_list<ClassID> adornments) {
        InOneStep([&] {
            for (const ClassID adornment : adornments) list->AddHandleAdornment(adornment);
        });
    }

    StoredPart Stored() const {
        const BossClass& bossClass = BossAccess::ClassOf(list->GetBoss());
        return {bossClass.Rows()[bossClass.FindRow(IID_IPAGEITEMADORNMENTLIST)], *list};
    }

    // Declared ahead of the list, whose initialiser queries it.
    UIDRef item = Rectangle({0, 0, 10, 10});
    InterfacePtr<IPageItemAdornmentList> list = Query<IPageItemAdornmentList>(item);
};

TEST_F(AdornmentList, EachDrawOrderSortsInItsOwnDirection) {
    traits = {{kA, {kAll, 2}}, {kB, {kAll, 3}}, {kC, {kAll, 1}}};
    Add({kA, kB, kC});

    // One sign per draw order, from bit 0 to bit 13: plus sorts by rising priority, minus by
    // falling. With A at 2, B at 3 and C at 1, plus gives C, A, B and minus gives B, A, C.
    const std::string_view directions = "+-+++-+--++---";
    for (int bucket = 0; bucket < std::ssize(directions); ++bucket) {
        const auto expected = directions[bucket] == '+' ? std::vector{kC, kA, kB} : std::vector{kB, kA, kC};
        EXPECT_EQ(Adornments(static_cast<AdornmentDrawOrder>(1 << bucket)), expected) << bucket;
    }
    // The count is of records, not classes: 3 classes in 14 orders make 42.
    EXPECT_EQ(list->GetAdornmentCount(), 42);
}

TEST_F(AdornmentList, TheNewestGoesFirstAmongPrioritiesThatAreEqualInSinglePrecision) {
    const AdornmentDrawOrder both = kBeforeShape | kAfterShape;
    // Floats near 5 are about 4.8e-7 apart, so all three priorities round to 5. Compared as
    // doubles they would give C, A, B in a rising order; as equals they stand newest first.
    traits = {{kA, {both, 5}}, {kB, {both, 5 + 1e-7}}, {kC, {both, 5 - 1e-7}}};
    Add({kA, kB, kC});
    EXPECT_THAT(Adornments(), ElementsAre(kC, kB, kA, kC, kB, kA));
    EXPECT_THAT(Adornments(kAll, true), ElementsAre(kC, kB, kA));
}

TEST_F(AdornmentList, AClassIsInEachOfItsDrawOrdersOnce) {
    traits[kA].orders = kAfterContent;
    Add({kA});
    // 0x4000 is bit 14, one past the last order, and gets no record. A is already in
    // kAfterContent, so this call adds just the kAfterShape record.
    traits[kA].orders = kAfterContent | kAfterShape | static_cast<AdornmentDrawOrder>(0x4000);
    Add({kA});
    ExpectAssertion("false");

    EXPECT_EQ(list->GetAdornmentCount(), 2);
    EXPECT_TRUE(list->HasAdornment(kA, kAfterShape));
    EXPECT_FALSE(list->HasAdornment(kA, kBeforeShape));
    EXPECT_FALSE(list->HasAdornment(kB, kAll));

    // Removal goes by the orders the class reports now, not those it was added with, so the
    // kAfterContent record stays.
    traits[kA].orders = kAfterShape;
    ExpectUndoable([&] { InOneStep([&] { list->RemoveAdornment(kA); }); });
    EXPECT_THAT(Adornments(kAfterShape), IsEmpty());
    EXPECT_THAT(Adornments(kAfterContent), ElementsAre(kA));
}

TEST_F(AdornmentList, HandlesStackUpAndComeOffOneAtATime) {
    traits[kA].handleOrders = HandleDrawOrder::kAll;
    // Unlike adornments, handles may repeat within an order. A enters both orders twice and B, by
    // default, the second one: 2 + 3 = 5 records.
    AddHandles({kA, kB, kA});
    EXPECT_THAT(Handles(), ElementsAre(kA, kA, kA, kB, kA));
    EXPECT_EQ(list->GetHandleAdornmentCount(), 5);
    EXPECT_FALSE(list->HasHandleAdornment(kB, HandleDrawOrder::kBeforeHandles));

    // One A leaves each order, the newest first: A, B, A becomes B, A.
    InOneStep([&] { list->RemoveHandleAdornment(kA); });
    EXPECT_THAT(Handles(HandleDrawOrder::kBeforeHandles), ElementsAre(kA));
    EXPECT_THAT(Handles(HandleDrawOrder::kAfterHandles), ElementsAre(kB, kA));
}

TEST_F(AdornmentList, WhatChangesNothingStillInvalidatesTheCaches) {
    const auto cache = Query<IPageItemCache>(item);
    // None of these calls can alter the list: three pass kInvalidClass and one removes an A that
    // was never added. The flag is set anew before each call, so that one call can't answer for
    // another.
    for (const auto& [operation, adornment] : {std::pair{&IPageItemAdornmentList::AddAdornment, kInvalidClass},
                                               {&IPageItemAdornmentList::AddHandleAdornment, kInvalidClass},
                                               {&IPageItemAdornmentList::RemoveAdornment, kA},
                                               {&IPageItemAdornmentList::RemoveHandleAdornment, kInvalidClass}}) {
        cache->SetShapeCacheValid(true);
        const auto change = std::bind_front(operation, list.get(), adornment);
        ExpectNoChange([&] { InOneStep(change); });
        EXPECT_FALSE(cache->IsShapeCacheValid());
    }
    ExpectAssertion("Attempting to remove kInvalidClass ID");

    Add({kUnknown});
    EXPECT_EQ(list->GetAdornmentCount(), 0);
}

TEST_F(AdornmentList, ABadDrawOrderRestartsTheLastOne) {
    traits = {{kA, {kBeforeShape, 0, HandleDrawOrder::kBeforeHandles}}, {kB, {kAfterFill}}};
    Add({kA, kB});
    AddHandles({kA, kB});
    // Two bits are neither a single order nor kAll, so the previous order is walked again. Before
    // any walk that is the first order, which holds A.
    EXPECT_THAT(Adornments(kAfterFill | kAfterShape), ElementsAre(kA));
    EXPECT_THAT(Adornments(kAfterFill), ElementsAre(kB));
    EXPECT_THAT(Adornments(kNone), ElementsAre(kB));
    ExpectAssertion("in sink with");

    EXPECT_THAT(Handles(HandleDrawOrder::kAfterHandles), ElementsAre(kB));
    EXPECT_THAT(Handles(static_cast<HandleDrawOrder>(4)), ElementsAre(kB));
    ExpectAssertion("in sync with");
}

TEST_F(AdornmentList, TheCursorKeepsItsPlaceWhileTheListChanges) {
    Add({kC, kB, kA});
    EXPECT_FALSE(list->GetNextAdornment());
    list->BeginIteration(kAll);
    EXPECT_EQ(GetClass(list->GetNextAdornment()), kA);
    // The record leaves from before the cursor, which has to move back with the rest or B would be
    // skipped.
    InOneStep([&] { list->RemoveAdornment(kA); });
    EXPECT_EQ(GetClass(list->GetNextAdornment()), kB);
    // A goes in at the front. A cursor that kept its index would now return B a second time.
    Add({kA});
    EXPECT_EQ(GetClass(list->GetNextAdornment()), kC);
    EXPECT_FALSE(list->GetNextAdornment());
}

TEST_F(AdornmentList, ItsStoredFormKeepsEveryOrder) {
    EXPECT_EQ(Stored().Write(), Bytes(0, 0));
    traits = {{kA, {kAfterShape, 0.1}}, {kB, {kAfterShape, 0.1}}, {kC, {kBeforeShape, 7}}};
    Add({kA, kB, kC});
    AddHandles({kA, kB});
    // A count precedes each kind. An adornment record is order, class and priority; a handle
    // record is order and class. The priority is written as the full double 0.1, although sorting
    // compares it in single precision.
    const std::string bytes = Bytes(3, 0, kC, 7.0, 12, kB, 0.1, 12, kA, 0.1, 2, 1, kB, 1, kA);
    EXPECT_EQ(Stored().Write(), bytes);

    // Reading keeps the stored sequence; adding the records one by one would turn B and A round.
    EXPECT_TRUE(Stored().Read(bytes));
    EXPECT_THAT(Adornments(), ElementsAre(kC, kB, kA));
    EXPECT_THAT(Handles(), ElementsAre(kB, kA));
}

TEST_F(AdornmentList, ListsFilledAlikeChangeApartAndKeepTheSignOfAZeroPriority) {
    traits = {{kA, {kAfterShape, 0.0}}, {kB, {kAfterShape | kBeforeShape, 1}}};
    const auto other = Query<IPageItemAdornmentList>(Rectangle({20, 0, 30, 10}));
    for (IPageItemAdornmentList* each : {list.get(), other.get()}) {
        InOneStep([&] {
            each->AddAdornment(kA);
            each->AddAdornment(kB);
            each->AddHandleAdornment(kA);
        });
    }
    // Both lists hold equal records here, so a change that reached shared data would show in the
    // other list.
    InOneStep([&] {
        list->RemoveAdornment(kB);
        list->RemoveHandleAdornment(kA);
    });
    EXPECT_THAT(Adornments(), ElementsAre(kA));
    EXPECT_THAT(Handles(), IsEmpty());
    EXPECT_THAT(ClassesIn(other->CreateAdornmentIterator(kAll, false)), ElementsAre(kB, kB, kA));
    EXPECT_THAT(ClassesIn(other->CreateHandleAdornmentIterator(HandleDrawOrder::kAll)), ElementsAre(kA));

    // The list changed above now holds just A at 0.0. This one differs from it in the sign bit
    // alone, which compares equal and shows only in the bytes.
    traits[kA].priority = -0.0;
    const auto third = Query<IPageItemAdornmentList>(Rectangle({40, 0, 50, 10}));
    InOneStep([&] { third->AddAdornment(kA); });
    const BossClass& bossClass = BossAccess::ClassOf(third->GetBoss());
    const StoredPart stored{bossClass.Rows()[bossClass.FindRow(IID_IPAGEITEMADORNMENTLIST)], *third};
    EXPECT_EQ(stored.Write(), Bytes(1, 12, kA, -0.0, 0));
}

TEST_F(AdornmentList, DamagedRecordsAreDroppedAndDamagedCountsRefused) {
    // Orders run from 0 to 13 for adornments and from 0 to 1 for handles. Records with -1, 14 or 2
    // are dropped one by one while the read itself succeeds.
    EXPECT_TRUE(Stored().Read(Bytes(3, -1, kA, 0.0, 13, kB, 0.0, 14, kC, 0.0, 2, 2, kA, 0, kC)));
    EXPECT_EQ(Stored().Write(), Bytes(1, 13, kB, 0.0, 1, 0, kC));

    // These reads fail and leave the list empty, even where a good record came first. The streams
    // hold negative counts, counts beyond the data that follows, and priorities that are NaN,
    // infinite or, like 1e39, above the largest float of about 3.4e38.
    for (const std::string& bytes :
         {Bytes(-1, 0), Bytes(0x7FFFFFFF, 0), Bytes(0, -1), Bytes(0, 2, 0, kA), Bytes(1, 0),
          Bytes(2, 0, kA, 0.0, 0, kB, std::nan(""), 0), Bytes(1, 0, kA, -HUGE_VAL, 0), Bytes(1, 0, kA, 1e39, 0)}) {
        EXPECT_FALSE(Stored().Read(bytes));
        EXPECT_EQ(Stored().Write(), Bytes(0, 0));
    }
}

TEST_F(AdornmentList, StoredClassesThatCantBeMadeAreSkippedButClassZeroEndsTheWalk) {
    // The walk passes over the unknown class in order 0, hands out A, and ends at kInvalidClass in
    // order 2, so B in order 3 isn't reached.
    ASSERT_TRUE(
        Stored().Read(Bytes(5, 0, kUnknown, 0.0, 1, kA, 0.0, 2, kInvalidClass, 0.0, 3, kB, 0.0, 13, kUnknown, 0.0, 0)));
    EXPECT_THAT(Adornments(), ElementsAre(kA));

    // No boss can say which orders the class belongs to, yet its records go from both order 0 and
    // order 13: 5 become 3.
    InOneStep([&] { list->RemoveAdornment(kUnknown); });
    EXPECT_EQ(list->GetAdornmentCount(), 3);
}

TEST_F(AdornmentList, TheCommandsApplyTheSingleClassFirstAndUndo) {
    struct Case {
        ClassID add;
        ClassID remove;
        std::function<std::vector<ClassID>()> held;
    };
    for (const Case& kind :
         {Case{kAddPageItemAdornmentCmdBoss, kRemovePageItemAdornmentCmdBoss, [&] { return Adornments(); }},
          Case{kAddPageItemHandleAdornmentCmdBoss, kRemovePageItemHandleAdornmentCmdBoss, [&] { return Handles(); }}}) {
        const UIDList items{layer, item};
        const VoString name = ExpectUndoable([&] {
            const BroadcastLog log(document);
            // A is added before the listed B and C, which newest first turns into C, B, A.
            NewCommand(kind.add, items).Set<IClassIDData>(kA).Set<IClassIDListData>(std::vector{kB, kC}).Process();
            EXPECT_THAT(
                log.On(IID_IPAGEITEMADORNMENTLIST),
                testing::AllOf(testing::SizeIs(2), Each(testing::Field(&BroadcastLog::Entry::change, kind.add))));
        });
        EXPECT_EQ(name, "Modify Frame Options");
        EXPECT_THAT(kind.held(), ElementsAre(kC, kB, kA));

        ExpectUndoable([&] { NewCommand(kind.remove, items).Set<IClassIDListData>(std::vector{kB}).Process(); });
        EXPECT_THAT(kind.held(), ElementsAre(kC, kA));
    }
}

TEST_F(AdornmentList, ASecondRunOfACommandTakesBackTheFirst) {
    NewCommand command(kAddPageItemAdornmentCmdBoss, item);
    command.Set<IClassIDData>(kA).Process();
    // The second run undoes the first instead of adding B. The third applies A again, so the class
    // comes from the first run and not from the data set since.
    command.Set<IClassIDData>(kB).Process();
    EXPECT_THAT(Adornments(), IsEmpty());
    command.Process();
    EXPECT_THAT(Adornments(), ElementsAre(kA));
}

TEST_F(AdornmentList, TheHostsOwnAdornmentsCanAllBeAdded) {
    Add({kLockBadgeAdornmentBoss, kLinkBadgeAdornmentBoss, kAltTextBadgeAdornmentBoss,
         kGenerativeAltTextAdornmentBoss});
    AddHandles({kContentGrabberAdornmentBoss, kAnchorHandleAdornmentBoss, kFrameToolHandleAdornmentBoss,
                kFrameActionHandleAdornmentBoss, kFrameConstraintHandleAdornmentBoss, kGuideHandleAdornmentBoss,
                kGlobalConstraintHandleAdornmentBoss, kGlobalToolHandleAdornmentBoss, kFlexHandleAdornmentBoss});
    EXPECT_EQ(list->GetAdornmentCount(), 4);
    EXPECT_EQ(list->GetHandleAdornmentCount(), 9);
}

}  // namespace
