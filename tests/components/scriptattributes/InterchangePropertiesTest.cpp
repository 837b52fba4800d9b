/*
 * Checks properties that carry an item's geometry, graphic data and story position for
 * interchange, so the fixture turns isFVX on for its tests. Two small test implementations, added
 * to the image and spline bosses, stand in for stored graphic data and let a test choose which
 * block a graphic refers to.
 */
#include "host/items/StoredGraphicData.h"
#include "items/StoredImages.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "support/ScriptFixture.h"
#include "support/TextFixture.h"
#include "text/Stories.h"

namespace {

constexpr VoRect kBox{10, 20, 110, 70};

/// A graphic that is its own preview object, and names its blocks.
struct TestStoredData final : CVoUnknown<IStoredDataLink> {
    using CVoUnknown::CVoUnknown;
    UID GetDataUID() const override { return block; }
    UID block;
};

using TestBlock = CValueData<IDataBlock>;

DEFINE_HOST_IMPLEMENTATION(TestStoredData);
DEFINE_HOST_IMPLEMENTATION(TestBlock);

// These tables are built during static initialisation, so the added interfaces are registered
// before a test creates an item.
const BossTable kBosses{
    AddTo(kImageItemBoss, {{IID_ISTOREDDATALINK, "TestStoredData"_impl}}),
    AddTo(kSplineItemBoss, {{IID_IDATABLOCK, "TestBlock"_impl}}),
};

struct TextTools : TextFixture {
    using TextFixture::AddText;
    using TextFixture::StoryOf;
};

class InterchangeProperties : public ScriptFixture {
protected:
    InterchangeProperties() { engine.context.isFVX = true; }

    // Any rectangle can hold a block, because the table above adds the data block interface to
    // spline items. The bytes are found again through the holder's UID.
    UID Block(const ScriptStream& bytes) {
        const UIDRef holder = Rectangle(kBox);
        Query<IDataBlock>(holder)->Set(bytes);
        return holder.uid;
    }

    const UIDRef item = Rectangle(kBox);
};

TEST_F(InterchangeProperties, RawGeometryIsCopiedFromItemToItem) {
    SetMatrix(item, {2, 0, 0, 1, 5, 6});
    EXPECT_THAT(Get(item, p_ItemTransform), Gives({2, 0, 0, 1, 5, 6}));
    EXPECT_THAT(Get(item, p_PathBoundingBox), Gives({10, 20, 110, 70}));
    // The geometry can travel whole, or as a path followed by a transform.
    for (const auto& properties : {std::vector{p_ItemGeometry}, std::vector{p_PathGeometry, p_ItemTransform}}) {
        const UIDRef copy = Oval({0, 0, 5, 5});
        for (const ScriptID property : properties) {
            ExpectUndoable([&] { EXPECT_THAT(Set(copy, property, Get(item, property)), Succeeds()); });
        }
        // The matrix doubles x and adds 5, so 10 and 110 become 25 and 225. It only adds 6 to y,
        // so 20 and 70 become 26 and 76.
        EXPECT_EQ(Bounds(copy), (VoRect{25, 26, 225, 76}));
    }
}

// Reading without isFVX still returns the value, but raises an assertion.
TEST_F(InterchangeProperties, OtherScriptsAreReportedAndServed) {
    engine.context.isFVX = false;
    EXPECT_THAT(Get(item, p_ItemTransform), Gives({1, 0, 0, 1, 0, 0}));
    ExpectAssertion("only accessible for Save Backwards");
}

TEST_F(InterchangeProperties, ContentFallsBackOnThePreview) {
    const UIDRef graphic = Graphic(Frame(kBox), kBox);
    EXPECT_THAT(Get(item, p_GraphicContent), FailsWith(kScriptMissingDataError));
    EXPECT_THAT(Get(graphic, p_GraphicProxy), FailsWith(kScriptMissingDataError));

    InOneStep([&] { StoredImages::Attach(graphic, {1}); });
    EXPECT_EQ(Get(graphic, p_GraphicContent).value, ScriptData::Stream({1}));
    // With a block present the content comes from it, while the proxy keeps giving the preview.
    // Before this step both came from the preview.
    Query<TestStoredData>(graphic)->block = Block({2, 3});
    EXPECT_EQ(Get(graphic, p_GraphicContent).value, ScriptData::Stream({2, 3}));
    EXPECT_EQ(Get(graphic, p_GraphicProxy).value, ScriptData::Stream({1}));
    EXPECT_THAT(Set(graphic, p_GraphicContent, 1), FailsWith(kFailure));
}

// An item outside any story reads as null, not as an error.
TEST_F(InterchangeProperties, OnlyAnAnchoredItemHasAStoryOffset) {
    EXPECT_THAT(Get(item, p_StoryOffset), Gives(nullptr));
    const UIDRef story = TextTools::StoryOf(TextTools::AddText(Rectangle(kBox))), first = Oval(kBox);
    InOneStep([&] {
        Stories::Anchor(first, story);
        Stories::Anchor(item, story);
    });
    const ScriptValue place = Get(item, p_StoryOffset);
    ASSERT_TRUE(place.QueryObject());
    EXPECT_EQ(place.QueryObject()->GetObjectType({}), c_CodeCins);
    EXPECT_THAT(Get(place, p_Parent), Gives(story));

    // Even the value just read is refused, as the property cannot be set.
    ExpectRefused(kFailure, {}, [&] { return Set(item, p_StoryOffset, place); });
    ExpectAssertion("read only property");
}

}  // namespace
