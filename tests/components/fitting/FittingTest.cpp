/*
 * Exercises the five fitting actions of the facade, and the commands beneath them, by comparing
 * the content's matrix or bounds with worked-out results. A facade fit first stores its options on
 * the frame and then places the content, so most tests join the two steps or undo them one by one.
 * Commands are processed directly where the placing alone matters: refusals, aligning and
 * broadcasts. Further tests cover what is passed over, what is recorded for automation, and how
 * stored crops and reference points change with a fit.
 */
#include "FittingFixture.h"
#include "host/automation/IAutomationManager.h"
#include "host/automation/IRecordedTransformActions.h"
#include "host/objectmodel/ISession.h"
#include "pageitems/ErrorIDs.h"

namespace {

using Fitting = FittingFixture;
using Facade::IFrameContentFacade;
using Action = ErrorCode (IFrameContentFacade::*)(const UIDList&) const;

// Member pointers let one loop run several actions; call them as (*facade.*action)(items).
constexpr Action kStretchIt = &IFrameContentFacade::FitContentToFrame;
constexpr Action kFitIt = &IFrameContentFacade::FitContentProportionally;
constexpr Action kFillIt = &IFrameContentFacade::FillFrameProportionally;
constexpr Action kCenterIt = &IFrameContentFacade::CenterContent;
constexpr Action kFitFrame = &IFrameContentFacade::FitFrameToContent;

TEST_F(Fitting, EachActionPlacesUprightMirroredAndTurnedContent) {
    // The old offset of 7 and 9 must not show in any result. Mirrored content grows leftwards from
    // its origin, so it covers the frame from 300 instead of 100.
    constexpr VoMatrix kUpright{3, 0, 0, 1, 7, 9}, kMirrored{-2, 0, 0, 2, 7, 9}, kFlipped{1, 0, 0, -1, 0, 0};
    // A quarter turn makes the image 160 wide and 80 high, so both directions need the same factor
    // of 1.25 and stretching, fitting and filling agree.
    constexpr VoMatrix kTurned{0, 2, -2, 0, 7, 9};
    const struct {
        Action action;
        // For the upright image, fitting by 1.25 gives a width of 50 and a left edge of 200 - 25 =
        // 175. Filling by 5 gives a height of 400 and a top of 150 - 200 = -50. Centering keeps
        // the scale of 3 and 1, so 120 by 80 lands at (140, 110).
        VoMatrix before, after;
        const char* name;
    } cases[] = {
        {kStretchIt, kUpright, {5, 0, 0, 1.25, 100, 100}, "Fit Content to Frame"},
        {kStretchIt, kMirrored, {-5, 0, 0, 1.25, 300, 100}, "Fit Content to Frame"},
        {kStretchIt, kFlipped, {5, 0, 0, -1.25, 100, 200}, "Fit Content to Frame"},
        {kStretchIt, kTurned, {0, 2.5, -2.5, 0, 300, 100}, "Fit Content to Frame"},
        {kFitIt, kUpright, {1.25, 0, 0, 1.25, 175, 100}, "Fit Content Proportionally"},
        {kFitIt, kMirrored, {-1.25, 0, 0, 1.25, 225, 100}, "Fit Content Proportionally"},
        {kFitIt, kTurned, {0, 2.5, -2.5, 0, 300, 100}, "Fit Content Proportionally"},
        {kFillIt, kUpright, {5, 0, 0, 5, 100, -50}, "Fill Frame Proportionally"},
        {kFillIt, kMirrored, {-5, 0, 0, 5, 300, -50}, "Fill Frame Proportionally"},
        {kFillIt, kTurned, {0, 2.5, -2.5, 0, 300, 100}, "Fill Frame Proportionally"},
        {kCenterIt, kUpright, {3, 0, 0, 1, 140, 110}, "Center Content"},
        {kCenterIt, kMirrored, {-2, 0, 0, 2, 240, 70}, "Center Content"},
        {kCenterIt, kTurned, {0, 2, -2, 0, 280, 110}, "Center Content"},
    };
    for (const auto& [action, before, after, name] : cases) {
        SCOPED_TRACE(testing::Message() << name << ' ' << before);
        const UIDRef image = Image(before);
        // Content is placed in the frame's own coordinates, so turning and scaling the frame must
        // not alter the expected matrices.
        SetMatrix(Parent(image), VoMatrix::Rotation(20).Scale(2, 1));
        const StoredBytes untouched = StoredBytesOf(database);

        ASSERT_EQ((*facade.*action)(Parent(image)), kSuccess);
        EXPECT_THAT(Matrix(image), Near(after));
        EXPECT_EQ(InnerBounds(Parent(image)), kFrame);

        // Undo returns the name of the step it took back, the latest first: the fit, then the
        // options stored before it. Centering stores none here and leaves a single step.
        EXPECT_EQ(Undo(), name);
        if (action != kCenterIt) {
            EXPECT_EQ(Undo(), "Set Frame Fitting Options");
        }
        // Comparing the stored bytes also catches leftovers that the matrix and the options would
        // not show.
        EXPECT_TRUE(StoredBytesOf(database) == untouched);
    }
}

TEST_F(Fitting, ContentThatFillingWouldPlaceBeyondWhatARealHoldsStaysPut) {
    // Scaled to fill the frame's width, its far end would lie past the largest real.
    const UIDRef image = Graphic(Frame(kFrame), {12, 10, 13, 1.7e308});
    const VoMatrix before = Matrix(image);
    EXPECT_EQ((*facade.*kFillIt)(Parent(image)), kTooLargeError);
    EXPECT_EQ(Matrix(image), before);
    // Fitting takes the smaller factor, 100 / 1.7e308, and stays within range.
    EXPECT_EQ((*facade.*kFitIt)(Parent(image)), kSuccess);
}

TEST_F(Fitting, SlantedContentCoversTheFrameAndKeepsItsSlant) {
    // A square of side 100 turned by 45 degrees holds an upright one of side 50 * sqrt(2).
    const UIDRef square = Graphic(Frame(kFrame), {-50, -50, 50, 50});
    const std::pair<Action, VoMatrix> cases[] = {
        {kStretchIt, {2, 1, -2, 1, 200, 150}}, {kFitIt, {1, 1, -1, 1, 200, 150}}, {kFillIt, {2, 2, -2, 2, 200, 150}}};
    for (const auto& [action, expected] : cases) {
        // Starts each round from an uneven scale, so the result cannot depend on the round before.
        SetMatrix(square, VoMatrix::Rotation(45).Scale(3, 0.5).Translate(5, 6));
        ExpectUndoableAsOne([&] { return (*facade.*action)(square); });
        EXPECT_THAT(Matrix(square), Near(expected));
        // Crops are measured in the content's own units and are negative where the frame shows
        // beyond the inner square. The fit leaves 50 free on each side at a scale of sqrt(2),
        // which is 25 * sqrt(2); the fill hides 50 above and below at 2 * sqrt(2), which is 12.5 *
        // sqrt(2).
        EXPECT_THAT(*utils->GetCropAmounts(Parent(square)),
                    Near(action == kStretchIt ? VoRect{}
                         : action == kFitIt   ? VoRect{-25 * M_SQRT2, 0, -25 * M_SQRT2, 0}
                                              : VoRect{0, 12.5 * M_SQRT2, 0, 12.5 * M_SQRT2}));
    }
}

TEST_F(Fitting, AGroupOrAFrameIsFittedLikeAGraphicAndWhatItHoldsComesAlong) {
    const UIDRef member = Rectangle({0, 0, 20, 40});
    // The two members together span 40 by 80, the same as kImage, so the fit scales the group by
    // 1.25.
    Group({member, Oval({20, 40, 40, 80})}, Frame(kFrame));
    const UIDRef nested = Graphic(Frame(kImage, Frame(kFrame)), {0, 0, 20, 40});
    for (const UIDRef& inner : {member, nested}) {
        // Two levels up in both cases: past the group for the member, past the inner frame for the
        // graphic.
        const UIDRef frame = Parent(Parent(inner));
        ExpectUndoableAsOne([&] { return facade->FitContentProportionally(frame); });
        // The inner item is a quarter of what is fitted, 20 by 40, and becomes 25 by 50 at the top
        // left of the fitted area.
        EXPECT_THAT(Bounds(inner), Near(VoRect{175, 100, 200, 150}));
        EXPECT_EQ(Stored(frame), (Options{kCenter, {}, kFit}));
    }
}

TEST_F(Fitting, WideContentFitsByWidthAndFillsByHeight) {
    const UIDRef wide = Graphic(Frame(kFrame), {10, 10, 90, 30});
    ASSERT_EQ(facade->FitContentProportionally(wide), kSuccess);
    // The content is 80 by 20, so the width decides: 200 / 80 = 2.5 gives a height of 50, centered
    // on 150.
    EXPECT_THAT(Bounds(wide), Near(VoRect{100, 125, 300, 175}));
    ASSERT_EQ(facade->FillFrameProportionally(wide), kSuccess);
    // The height decides now, 100 / 20 = 5. The result does not depend on the fit just made.
    EXPECT_THAT(Bounds(wide), Near(VoRect{0, 100, 400, 200}));
}

TEST_F(Fitting, TheFrameTakesTheBoundsOfContentThatStaysPut) {
    // The matrix swaps the axes: x runs from 7 to 2 * 80 + 7 = 167 and y from 9 to 2 * 40 + 9 =
    // 89.
    const UIDRef image = Image({0, 2, 2, 0, 7, 9});
    const UIDRef frame = Parent(image);
    SetMatrix(frame, VoMatrix::Rotation(30));
    Store(frame, {kTopRight, {1, 2, 3, 4}, kFit});
    const VoRect before = Bounds(image);

    ExpectUndoableAsOne([&] { return facade->FitFrameToContent(image); });
    EXPECT_THAT(InnerBounds(frame), Near(VoRect{7, 9, 167, 89}));
    EXPECT_EQ(Bounds(image), before);
    // Only the crops are dropped, since the frame now ends where the content does; the point and
    // the type stay.
    EXPECT_EQ(Stored(frame), (Options{kTopRight, {}, kFit}));

    const UIDRef text = TextFrame(kFrame);
    ExpectNoChange([&] { EXPECT_EQ(facade->FitFrameToContent(text), kSuccess); });
}

TEST_F(Fitting, FittingDropsTheCropsAndSettlesOnOneReferencePoint) {
    const UIDRef first = Image(), second = Image();
    Store(first, {kBottomLeft, {1, 1, 1, 1}, kStretch, AutoFit::kOn});
    ASSERT_EQ(facade->FitContentProportionally(first), kSuccess);
    // A single frame keeps its own reference point through the fit, and auto-fit is left as it
    // was.
    EXPECT_EQ(Stored(first), (Options{kBottomLeft, {}, kFit, AutoFit::kOn}));
    EXPECT_THAT(Bounds(first), Near(VoRect{100, 100, 150, 200}));

    Store(second, {kBottomRight});
    ASSERT_EQ(facade->FitContentProportionally({first, second}), kSuccess);
    // The two frames disagree on the point, bottom left against bottom right, so both get the
    // center; auto-fit still stays separate for each.
    EXPECT_EQ(Stored(first), (Options{kCenter, {}, kFit, AutoFit::kOn}));
    EXPECT_EQ(Stored(second), (Options{kCenter, {}, kFit, AutoFit::kOff}));
    EXPECT_THAT(Bounds(second), Near(VoRect{175, 100, 225, 200}));
}

TEST_F(Fitting, CenteringMovesTheReferencePointOnlyOfAProportionalAutoFit) {
    const std::pair<Options, ReferencePoint> cases[] = {{{kTopLeft, {}, kFit, AutoFit::kOn}, kCenter},
                                                        {{kTopLeft, {}, kStretch, AutoFit::kOn}, kTopLeft},
                                                        {{kTopLeft, {}, kFit, AutoFit::kOff}, kTopLeft}};
    for (const auto& [options, point] : cases) {
        const UIDRef image = Image();
        Store(image, options);
        ExpectUndoable([&] { EXPECT_EQ(facade->CenterContent(image), kSuccess); });
        EXPECT_EQ(Stored(image)->referencePoint, point);
        // With a proportional auto-fit the content ends up fitted as well, 50 by 100. Otherwise it
        // keeps its 40 by 80 and is only centered.
        EXPECT_THAT(Bounds(image), Near(point == kCenter ? VoRect{175, 100, 225, 200} : VoRect{180, 110, 220, 190}));
    }
}

TEST_F(Fitting, AligningBringsAPointOfTheCroppedContentToTheFrames) {
    const UIDRef image = Image(VoMatrix::Scaling(2, 1));
    const auto align = [&](ContentAlignment alignment) {
        EXPECT_EQ(NewCommand(kAlignContentInFrameCmdBoss, image).Set<IAlignContentInFrameCmdData>(alignment).Process(),
                  kSuccess);
    };
    // What shows runs from (2, 2) to (74, 76).
    const VoReal across[] = {98, 162, 226}, down[] = {98, 111, 124};
    for (int point = 0; point < 9; ++point) {
        ExpectUndoable([&] { align({ReferencePoint{point}, {1, 2, 3, 4}}); });
        // The nine points are numbered row by row from the top left, so the remainder gives the
        // column and the quotient the row.
        EXPECT_THAT(Matrix(image), Near(VoMatrix{2, 0, 0, 1, across[point % 3], down[point / 3]})) << point;
    }

    ExpectNoChange([&] { align({kMixedReferencePoint}); });
    // A mixed crop has no amount to align by, so it raises the assertion expected below and moves
    // nothing.
    ExpectNoChange([&] { align({kCenter, {0, 0, kMixedCrop, 0}}); });
    ExpectAssertion("Invalid crop amount");
}

TEST_F(Fitting, ARefusedFitLeavesTheContentAsItWasEvenInsideALongerStep) {
    const VoMatrix before{3, 0, 0, 2, 7, 9};
    const UIDRef image = Lock(Image(before));
    // Processed directly, so that the refusal comes from the fit itself and not from storing
    // options first.
    for (const ClassID command : {kFitContentToFrameCmdBoss, kFitContentPropCmdBoss}) {
        CmdUtils::SequenceContext step;
        EXPECT_EQ(NewCommand(command, image).Process(), kItemLockedError);
        // Checked while step is open, before the enclosing sequence could take anything back.
        EXPECT_EQ(Matrix(image), before);
    }
}

TEST_F(Fitting, WhatHasNoAreaOrNoFrameIsPassedOver) {
    const UIDRef inFlatFrame = Graphic(Frame({0, 0, 100, 0}), kImage);
    const UIDRef flat = Graphic(Frame(kFrame), {0, 0, 0, 10});
    const UIDRef croppedAway = Image(VoMatrix::Scaling(2, 2));
    const UIDRef placeholder = NewItem(kPlaceholderItemBoss, Frame(kFrame));
    // Crops of 30 on both sides exceed the width of 40, so nothing is left to show.
    Store(croppedAway, {kCenter, {30, 0, 30, 0}});
    const UIDList items{inFlatFrame, flat, croppedAway, placeholder, spread};
    // No scale can be derived from a width or height of zero; such items are skipped, and the
    // command still succeeds.
    for (const ClassID command : {kFitContentToFrameCmdBoss, kFitContentPropCmdBoss}) {
        ExpectNoChange([&] { EXPECT_EQ(NewCommand(command, items).Process(), kSuccess); });
    }

    const UIDList noContent{Frame(kFrame), TextFrame(kFrame), Rectangle(kFrame)};
    for (const Action action : {kStretchIt, kFitIt, kFillIt, kCenterIt, kFitFrame}) {
        // Frames without content are not even given options, or there would be a change.
        ExpectNoChange([&] { EXPECT_EQ((*facade.*action)(noContent), kSuccess); });
    }
}

TEST_F(Fitting, AFitIsBroadcastBeforeAndAfterAsATransformationAndAResize) {
    const UIDRef image = Image();
    const BroadcastLog log(document);
    ASSERT_EQ(NewCommand(kFitContentPropCmdBoss, image).Process(), kSuccess);
    // The first and the last broadcast must both name the fit command, not some command run within
    // it.
    EXPECT_EQ(log.On(IID_ITRANSFORM_CHANGE).front().change, kFitContentPropCmdBoss);
    EXPECT_EQ(log.On(IID_ITRANSFORM_CHANGE).back().change, kFitContentPropCmdBoss);
    EXPECT_EQ(log.On(IID_IGEOMETRY_CHANGE).size(), 2u);
}

TEST_F(Fitting, EachActionIsRecordedOnceAndWithdrawnByUndo) {
    const Utils<IRecordedTransformActions> recorded;
    QuerySession<IAutomationManager>()->SetRecording(true);
    const std::pair<Action, ScriptID> cases[] = {{kStretchIt, "ctof"_id},
                                                 {kFitIt, "conp"_id},
                                                 {kFillIt, "filp"_id},
                                                 {kCenterIt, "cenc"_id},
                                                 {kFitFrame, "ftoc"_id}};
    for (const auto& [action, event] : cases) {
        // Two images, so that recording once per item instead of once per action would show as a
        // count of 2.
        const UIDList images{Image(), Image()};
        ASSERT_EQ((*facade.*action)(images), kSuccess);
        ASSERT_EQ(recorded->GetActionCount(), 1);
        EXPECT_EQ(recorded->QueryAction(0)->GetCategory(), kFittingActionCategory);
        const auto atoms = recorded->QueryAction(0)->GetEventAtoms();
        ASSERT_EQ(atoms.size(), 1u);
        // The action is told apart by the enumeration value in its one request.
        EXPECT_EQ(*atoms[0].request->ExtractRequestData("givn"_id), ScriptData::Enumeration(event));
        // For a fit this takes back the placing only, not the options stored before it, and that
        // is enough to withdraw the record.
        Undo();
        EXPECT_EQ(recorded->GetActionCount(), 0);
    }
    // A list of no document.
    for (const auto& each : cases) ExpectNoChange([&] { EXPECT_EQ((*facade.*each.first)({}), kSuccess); });
}

TEST_F(Fitting, AContentAwareFitOfAPictureWithoutBytesChangesNothing) {
    const UIDRef image = Image();
    ExpectNoChange([&] {
        // The check says yes even though the fit below finds nothing to do, so a caller cannot
        // take it as a promise of a change.
        EXPECT_TRUE(facade->CanContentAwareFit(image));
        EXPECT_EQ(facade->ContentAwareFit(image), kSuccess);
    });
}

}  // namespace
