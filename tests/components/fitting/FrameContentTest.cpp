/*
 * Checks how frames are told apart by graphic, text or unassigned content, and what follows for
 * fitting, cropping and conversion. The fixture builds one item of each kind as a member, and the
 * tests pass lists of them to the utilities and the facade. Geometry tests compare matrices and
 * crop amounts with numbers worked out from the frame and image rectangles, while conversion tests
 * undo each change so that the next case meets the same items.
 */
#include "FittingFixture.h"
#include "host/geometry/IGraphicBounds.h"
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/items/IFrameType.h"
#include "host/session/SessionState.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"

namespace {

// Each boss extends a stock one by a single interface. The button builds on the field, so it
// answers to both marker interfaces.
const BossTable kTestBosses{
    Boss("FittingTestField"_class, kGroupItemBoss, {{IID_IFORMFIELD, "Marker"_impl}}),
    Boss("FittingTestButton"_class, "FittingTestField"_class, {{IID_IMULTISTATEOBJECT, "Marker"_impl}}),
    Boss("FittingTestClippedImage"_class, kImageItemBoss, {{IID_IPATHGEOMETRY, kPathGeometryImpl}}),
    Boss("FittingTestFixedFrame"_class, kSplineItemBoss, {{IID_IFIXEDCONTENTTYPE, "Marker"_impl}}),
};

class FrameContent : public FittingFixture {
protected:
    /// Three letters, for graphic, text and unassigned: the capital where the test holds, and else a dash.
    static std::string Letters(bool graphic, bool text, bool unassigned) {
        // With graphic and unassigned true and text false this gives "G-U".
        return {graphic ? 'G' : '-', text ? 'T' : '-', unassigned ? 'U' : '-'};
    }

    UIDRef shape = Rectangle(kFrame);
    UIDRef image = Image();
    // Members are initialised in the order they are declared, so image has to stand above this
    // line.
    UIDRef filled = Parent(image);
    UIDRef empty = Frame(kFrame);
    // The frame around the placeholder is kept, not the placeholder itself.
    UIDRef waiting = Parent(NewItem(kPlaceholderItemBoss, Frame(kFrame)));
    UIDRef text = TextFrame(kFrame);
    UIDRef emptyText = AddText(Rectangle(kFrame));
};

TEST_F(FrameContent, TheTypeQueriesFollowTheKindsOfFrameInTheList) {
    const struct {
        UIDList items;
        // Four groups of letters: what the utilities can convert to, what the facade can set, what
        // the list consists of alone, and what it holds among other kinds. For emptyText, "G-U GTU
        // -T- ---" means that it converts to graphic or unassigned but not to the text it already
        // is, may be set to any of the three, and counts as text only.
        const char* convertSetOnlyMixed;
    } cases[] = {
        {{}, "--- --- --- ---"},
        {shape, "GT- GTU --U ---"},
        {empty, "-TU GTU G-- ---"},
        {waiting, "GTU GTU G-- ---"},
        {emptyText, "G-U GTU -T- ---"},
        {filled, "--- --- --- ---"},
        {text, "--- --- --- ---"},
        {{empty, shape}, "GTU GTU --- G-U"},
        {{shape, empty}, "-TU GTU --- G-U"},
        {{shape, image, emptyText}, "GTU GTU --- -TU"},
        {{filled, shape}, "GT- --- --- ---"},
        {Line({0, 0}, {10, 10}), "GT- G-U --U ---"},
        {AddText(Line({0, 0}, {10, 10})), "G-U G-U --- ---"},
        {AddText(Polygon({{5, 5}})), "G-U G-U -T- ---"},
        {PutInGraphicCell(Rectangle(kFrame), TextFrame(kFrame)), "G-- G-U --U ---"},
        {NewItem("FittingTestFixedFrame"_class), "--- --- --- ---"},
    };
    for (const auto& [items, expected] : cases) {
        // The twelve answers are joined into one string, so a failure shows the whole row of the
        // table at once.
        EXPECT_EQ(Letters(utils->CanConvertToGraphic(items), utils->CanConvertToText(items),
                          utils->CanConvertToUnassigned(items)) +
                      ' ' +
                      Letters(facade->CanSetContentTypeGraphic(items), facade->CanSetContentTypeText(items),
                              facade->CanSetContentTypeUnassigned(items)) +
                      ' ' +
                      Letters(facade->IsContentTypeGraphicOnly(items), facade->IsContentTypeTextOnly(items),
                              facade->IsContentTypeUnassignedOnly(items)) +
                      ' ' +
                      Letters(facade->IsContentTypeGraphicMixed(items), facade->IsContentTypeTextMixed(items),
                              facade->IsContentTypeUnassignedMixed(items)),
                  expected)
            << testing::PrintToString(items);
    }

    // With true as the second argument, a list of graphic frames alone does not count: empty with
    // text passes, empty with waiting does not. Text frames follow the same rule.
    EXPECT_TRUE(utils->HasGraphicFrames({empty, text}, true));
    EXPECT_FALSE(utils->HasGraphicFrames({empty, waiting}, true));
    EXPECT_TRUE(utils->HasTextFrames({emptyText, filled}, true));
    EXPECT_FALSE(utils->HasTextFrames({emptyText, text}, true));
}

TEST_F(FrameContent, AFrameAndItsContentStandForEachOtherUnlessLocked) {
    const UIDList items{shape, filled, image, empty, text};
    // The image stands for its frame, so filled comes up twice, and duplicates stay. The other way
    // round, filled stands for its image.
    EXPECT_EQ(utils->CollectFramesToFitToContent(items), (UIDList{filled, filled, text}));
    EXPECT_EQ(utils->CollectFramesWithFittableContent(items), (UIDList{image, image}));
    // One fitting item is enough for the list. A text frame can be fitted to its text, but its
    // text cannot be fitted to the frame.
    EXPECT_TRUE(facade->CanFitFrameToContent({shape, text}));
    EXPECT_FALSE(facade->CanFitContentToFrame({shape, text}));

    Lock(filled);
    // A locked frame cannot be resized, not even by way of its image, yet the image inside it can
    // still be fitted.
    EXPECT_FALSE(utils->HasFrameToFitToContent({filled, image}));
    EXPECT_TRUE(utils->HasFrameWithFittableContent(filled));
    Lock(image);
    QuerySession<ILockOverride>()->Set(true);
    // The override brings the locked frame back, once for the two items, but does not make the
    // locked image fittable.
    EXPECT_EQ(utils->CollectFramesToFitToContent({filled, image}), UIDList(filled));
    EXPECT_FALSE(utils->HasFrameWithFittableContent({filled, image}));
}

TEST_F(FrameContent, FormFieldsAreLookedIntoAndGroupsAreNot) {
    const UIDRef field = NewItem("FittingTestField"_class);
    const UIDRef first = Graphic(Frame(kFrame, field), kImage);
    const UIDRef button = NewItem("FittingTestButton"_class, field);
    const UIDRef second = Graphic(Frame(kFrame, NewItem(kGroupItemBoss, button)), kImage);

    // The search goes down from the field through the button and the group inside it, but a group
    // that is itself in the list adds nothing, though it holds filled.
    EXPECT_EQ(utils->CollectFramesWithFittableContent({field, Group(filled)}), (UIDList{first, second}));
    // Of the two matches below the field, the earlier one is returned.
    EXPECT_EQ(utils->GetFrameWithFittableContent(field), first.uid);
    EXPECT_EQ(utils->GetFrameWithFittableContent(button), second.uid);
}

TEST_F(FrameContent, CropAmountsAreMeasuredWithoutTheContentsScale) {
    SetMatrix(image, {-10, 0, 0, 2, 450, 90});  // From (50, 90) to (450, 250).
    // The frame runs from (100, 100) to (300, 200). The image sticks out by 50 on the left and 150
    // on the right, which the scale of 10 turns into 5 and 15; 10 above and 50 below, at a scale
    // of 2, give 5 and 25. Left and right are those of the frame, not of the mirrored content.
    EXPECT_THAT(*utils->GetCropAmounts(filled), Near(VoRect{5, 5, 15, 25}));
    for (const UIDRef& frame : {empty, waiting}) EXPECT_EQ(utils->GetCropAmounts(frame), std::nullopt);

    const VoMatrix slant = VoMatrix::Rotation(30).SkewHorizontal(15).Scale(-1, 1);
    SetMatrix(image, VoMatrix(slant).Scale(2, 3).Translate(7, 9));
    const CropGeometry crop = utils->ComputeCropRect(*Query<ITransform>(image), *utils->GetCropAmounts(filled));
    EXPECT_THAT(crop.contentToCrop * crop.cropToParent, Near(Matrix(image)));
    // A determinant of -1 mirrors but keeps areas, so the enlargement has to be in cropToParent.
    EXPECT_NEAR(crop.contentToCrop.Determinant(), -1, 1e-9);
    EXPECT_THAT(crop.cropToParent.Transform(crop.cropRect), Near(kFrame));
}

TEST_F(FrameContent, AClippedGraphicIsPlacedByWhatShowsOfIt) {
    const UIDRef clipped = NewItem("FittingTestClippedImage"_class, Frame(kFrame));
    const UIDRef outline = Rectangle({20, 60, 90, 90});
    InOneStep([&] {
        Query<IGraphicBounds>(clipped)->SetBounds(kImage);
        Query<IPathGeometry>(clipped)->CopyFrom(Query<IPathGeometry>(outline));
    });

    ASSERT_EQ(facade->CenterContent(clipped), kSuccess);
    // Of the image, 40 by 80, the outline shows the part from (20, 60) to (40, 80). Its centre
    // (30, 70) has to move to the frame's centre (200, 150), hence 170 and 80.
    EXPECT_THAT(Matrix(clipped), Near(VoMatrix::Translation(170, 80)));
    ASSERT_EQ(facade->FitContentToFrame(clipped), kSuccess);
    // The visible 20 by 20 is stretched to 200 by 100, so the scales are 10 and 5. The corner (20,
    // 60) becomes (200, 300) and needs -100 and -200 to reach (100, 100).
    EXPECT_THAT(Matrix(clipped), Near(VoMatrix{10, 0, 0, 5, -100, -200}));
}

TEST_F(FrameContent, AConversionTakesTheFramesThatCanBeConvertedInAnyOrder) {
    using enum FrameType;
    const UIDList items{shape, filled, empty, text, emptyText};
    // The three conversions share one signature, so the pointer type of one serves for them all.
    const std::pair<decltype(&Facade::IFrameContentFacade::ConvertToText), FrameType> cases[] = {
        {&Facade::IFrameContentFacade::ConvertToGraphic, kEmptyGraphic},
        {&Facade::IFrameContentFacade::ConvertToText, kEmptyText},
        {&Facade::IFrameContentFacade::ConvertToUnassigned, kUnassigned},
    };
    for (const auto& [convert, type] : cases) {
        ExpectUndoable([&] { EXPECT_EQ((*facade.*convert)(items), kSuccess); });
        std::vector<FrameType> types;
        for (const auto& frame : ItemsWith<IFrameType>(items)) types.push_back(frame->GetFrameType());
        // The frames with content keep their type and do not make the command fail, although they
        // stand between frames that are converted.
        EXPECT_THAT(types, testing::ElementsAre(type, kGraphicWithContent, type, kText, type));
        Undo();
    }
}

TEST_F(FrameContent, TheGraphicFrameFlagIsSetOnFramesOnly) {
    // The image comes first in the list, so an item that is no frame must not keep the command
    // from reaching the shape.
    ExpectUndoable([&] { NewCommand(kSetGraphicFrameDataCmdBoss, {image, shape}).Set<IBoolData>(true).Process(); });
    EXPECT_EQ(Query<IFrameType>(shape)->GetFrameType(), FrameType::kEmptyGraphic);
}

}  // namespace
