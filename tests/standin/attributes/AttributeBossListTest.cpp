#include "host/attributes/AttributeBossList.h"

#include <limits>

#include "database/MemoryStream.h"
#include "support/SessionFixture.h"

namespace {

using Attributes = SessionFixture;

Attribute Weight(VoReal weight) { return MakeAttribute(kStrokeWeightAttrBoss, weight); }
Attribute Tint(VoReal tint) { return MakeAttribute(kFillTintAttrBoss, tint); }

std::string BytesOf(AttributeBossList list) {
    std::string bytes;
    WriteStream stream(bytes);
    list.ReadWrite(stream);
    return bytes;
}

/// One of each kind of value.
AttributeBossList EveryKind() {
    return {MakeAttribute(kNonprintingAttrBoss, true),
            MakeAttribute(kEndCapAttrBoss, LineCap::kRound),
            Weight(2.5),
            MakeAttribute(kGradientFillStartAttrBoss, VoPoint{1, 2}),
            MakeAttribute(kCornerOption1AttrBoss, kBevelCornerBoss),
            MakeAttribute(kFillSwatchAttrBoss, UID(7)),
            MakeAttribute(kGraphicStyleStrokeLineImplAttrBoss, StrokeType{kDashedStrokeBoss, UID(9)}),
            MakeAttribute(kDashValuesAttrBoss, DashPattern{{3, 1}, DashCornerAdjustment::kGaps})};
}

TEST_F(Attributes, CanBeSetOnlyUntilTheyAreShared) {
    const auto weight = CreateObject<IAttrRealData>(kStrokeWeightAttrBoss);
    weight->Set(3);
    AttributeBossList list;
    list.ApplyAttribute(weight);

    weight->Set(4);
    ExpectAssertion("shared attribute");
    EXPECT_EQ(list.Get<VoReal>(kStrokeWeightAttrBoss), 3);
}

TEST_F(Attributes, HoldOnlyTheKindOfTheirClass) {
    EXPECT_FALSE(MakeAttribute(kStrokeWeightAttrBoss, 2));
    EXPECT_FALSE(MakeAttribute(kColorSwatchBoss, 2.0));
    EXPECT_FALSE(CreateObject<IAttrIntData>(kStrokeWeightAttrBoss));

    const auto type = CreateObject<IGraphicAttributeInfo>(kGraphicStyleStrokeLineImplAttrBoss);
    type->SetValue(2.0);
    ExpectAssertion("another kind");
    Query<IAttrClassIDData>(type)->Set(kDashedStrokeBoss);
    Query<IAttrUIDData>(type)->Set(UID(9));
    EXPECT_EQ(ValueAs<StrokeType>(&type->GetValue()), (StrokeType{kDashedStrokeBoss, UID(9)}));
}

TEST_F(Attributes, EqualValuesShareOneAttributeAndValuesApartByAnyBitStayApart) {
    const AttributeBossList kinds = EveryKind();
    // Made again after the others, each is the one made first.
    for (const Attribute& attribute : EveryKind()) {
        SCOPED_TRACE(GetClass(attribute).Get());
        EXPECT_EQ(MakeAttribute(GetClass(attribute), attribute->GetValue()).get(), attribute.get());
        EXPECT_EQ(kinds.QueryByClassID(GetClass(attribute)).get(), attribute.get());
    }
    // Undo restores exact bytes, so values that compare equal within the tolerance, or as reals, stay apart.
    EXPECT_NE(Weight(0.0).get(), Weight(-0.0).get());
    EXPECT_NE(Weight(1.0).get(), Weight(1.0 + 1e-12).get());
    EXPECT_NE(Weight(50).get(), Tint(50).get());
    EXPECT_NE(MakeAttribute(kFillSwatchAttrBoss, UID(7)).get(), MakeAttribute(kStrokeSwatchAttrBoss, UID(7)).get());
    EXPECT_NE(MakeAttribute(kFillSwatchAttrBoss, UID(7)).get(), MakeAttribute(kFillSwatchAttrBoss, UID(8)).get());
}

TEST_F(Attributes, AListReplacesInPlaceAndComparesByValue) {
    AttributeBossList list{Weight(1), Tint(50)};
    const AttributeBossList before = list;
    list.ApplyAttributes({Weight(2), MakeAttribute(kNonprintingAttrBoss, true)});

    ASSERT_EQ(list.CountBosses(), 3);
    EXPECT_EQ(list.QueryBossN<IAttrRealData>(0)->Get(), 2);
    EXPECT_EQ(list.GetClassN(2), kNonprintingAttrBoss);
    EXPECT_FALSE(list.GetClassN(3));
    EXPECT_TRUE((before == AttributeBossList{Tint(50 + 1e-9), Weight(1)}));
    EXPECT_FALSE((before == AttributeBossList{Tint(50 + 1e-7), Weight(1)}));
    EXPECT_TRUE((AttributeBossUtilities::FindUniqueAttributes(before, list) == AttributeBossList{Weight(1)}));

    list.ClearOverrides(before);
    EXPECT_EQ(list.CountBosses(), 1);
    list.ClearOverrides(list);
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(Attributes, AClearedClassLeavesTheOthersFoundInAnyOrder) {
    AttributeBossList list = EveryKind();
    list.ClearOverride(kStrokeWeightAttrBoss);
    ASSERT_EQ(list.CountBosses(), 7);
    EXPECT_FALSE(list.ContainsAttribute(kStrokeWeightAttrBoss));
    EXPECT_EQ(list.Get<UID>(kFillSwatchAttrBoss), UID(7));
    list.ApplyAttribute(Weight(4));
    EXPECT_EQ(list.GetClassN(7), kStrokeWeightAttrBoss);

    AttributeBossList reversed;
    for (int32_t index = list.CountBosses() - 1; index >= 0; --index) reversed.ApplyAttribute(list.QueryBossN(index));
    EXPECT_TRUE(reversed == list);
    EXPECT_TRUE(AttributeBossUtilities::FindUniqueAttributes(reversed, list).IsEmpty());
    reversed.ApplyAttribute(Weight(5));
    EXPECT_FALSE(reversed == list);
    EXPECT_TRUE((AttributeBossUtilities::FindUniqueAttributes(list, reversed) == AttributeBossList{Weight(4)}));
}

TEST_F(Attributes, ACopyKeepsWhatItHadWhateverChangesTheOther) {
    const AttributeBossList original = EveryKind();
    const std::string bytes = BytesOf(original);
    using Change = void (*)(AttributeBossList&);
    for (const Change change : std::initializer_list<Change>{
             [](AttributeBossList& list) { list.ApplyAttribute(Weight(9)); },
             [](AttributeBossList& list) { list.ApplyAttribute(Tint(20)); },
             [](AttributeBossList& list) {
                 list.ApplyAttributes({Tint(20), Weight(9)});
             },
             [](AttributeBossList& list) { list.ApplyAttributes(list); },
             [](AttributeBossList& list) { list.ClearOverride(kFillSwatchAttrBoss); },
             [](AttributeBossList& list) { list.ClearOverrides(AttributeBossList(list)); },
             [](AttributeBossList& list) {
                 list.ClearOverride(kNonprintingAttrBoss);
                 list.ApplyAttribute(MakeAttribute(kNonprintingAttrBoss, false));
             },
         }) {
        // Each way round: the changed list may be the first or a later copy.
        for (const bool changeTheCopy : {true, false}) {
            AttributeBossList first = original;
            AttributeBossList second = first;
            ASSERT_TRUE(first.SharesAttributesWith(second));
            AttributeBossList& changed = changeTheCopy ? second : first;
            const AttributeBossList& kept = changeTheCopy ? first : second;
            AttributeBossList expected;
            for (const Attribute& attribute : original) expected.ApplyAttribute(attribute);
            change(expected);

            change(changed);
            EXPECT_EQ(BytesOf(kept), bytes);
            EXPECT_EQ(BytesOf(changed), BytesOf(expected));
            EXPECT_EQ(changed.SharesAttributesWith(kept), BytesOf(changed) == bytes);
        }
    }
    AttributeBossList moved = original;
    const AttributeBossList taken = std::move(moved);
    EXPECT_TRUE(moved.IsEmpty());  // NOLINT(bugprone-use-after-move): a list moved from is empty and usable.
    moved.ApplyAttribute(Weight(2));
    EXPECT_EQ(BytesOf(taken), bytes);
    EXPECT_TRUE((moved == AttributeBossList{Weight(2)}));

    AttributeBossList read = original;
    const std::string one = BytesOf({Weight(1)});
    ReadStream stream(one);
    read.ReadWrite(stream);
    EXPECT_EQ(BytesOf(original), bytes);
    EXPECT_TRUE((read == AttributeBossList{Weight(1)}));
    // A list read again, into room of its own or room too small.
    for (const std::string* again : {&bytes, &one, &bytes}) {
        ReadStream next(*again);
        read.ReadWrite(next);
        EXPECT_EQ(BytesOf(read), *again);
    }
}

TEST_F(Attributes, EveryKindSurvivesAStreamAndObjectsGoAsReferences) {
    struct ReferenceSpy final : ReadStream {
        using ReadStream::ReadStream;
        void XferReference(UID& uid) override {
            XferID(uid);
            references.push_back(uid);
        }
        std::vector<UID> references;
    };
    const std::string bytes = BytesOf(EveryKind());
    ReferenceSpy stream(bytes);
    AttributeBossList read{Tint(10)};
    read.ReadWrite(stream);

    EXPECT_EQ(read.CountBosses(), 8);
    EXPECT_TRUE(read == EveryKind());
    EXPECT_THAT(stream.references, testing::ElementsAre(UID(7), UID(9)));
}

TEST_F(Attributes, DamagedBytesFailTheStreamAndLeaveNothing) {
    const std::string good = BytesOf(EveryKind());
    std::vector<std::string> damaged{BytesOf({Weight(std::numeric_limits<VoReal>::infinity())}), good, good};
    damaged[1][3] = '\x7F';  // The count.
    damaged[2][7] = '\x7F';  // The first class.
    for (std::size_t length = 0; length < good.size(); ++length) damaged.push_back(good.substr(0, length));

    for (const std::string& bytes : damaged) {
        ReadStream stream(bytes);
        AttributeBossList read{Tint(10)};
        read.ReadWrite(stream);
        EXPECT_TRUE(stream.HasFailed() && read.IsEmpty()) << testing::PrintToString(bytes);
    }
}

}  // namespace
