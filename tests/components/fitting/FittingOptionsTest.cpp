/*
 * Checks how fitting options are stored on frames or on the workspace, merged when several items
 * are read, and applied to content. A mixed field means "differs" when read and "leave alone" when
 * stored, and many tests rest on that double role. Storing by itself does not move content;
 * applying does, either together with storing or later from what is stored. Calls that fail must
 * leave neither options nor content changed.
 */
#include <limits>

#include "FittingFixture.h"
#include "host/objectmodel/ISession.h"
#include "host/session/SessionState.h"
#include "pageitems/ErrorIDs.h"

namespace {

using FittingOptions = FittingFixture;

TEST_F(FittingOptions, AreMergedFieldByFieldAndEdgeByEdge) {
    const UIDRef first = Frame(kFrame), second = Frame(kFrame), bare = Frame(kFrame), text = TextFrame(kFrame);
    const Options options{kLeftCenter, {1, 2, 3, 4}, kFit, AutoFit::kOn};
    Store(first, options);
    // The left crop differs from 1 by so little that it still merges as equal, while 2.5 against 2
    // makes only the top edge mixed.
    Store(second, {kLeftCenter, {1.000000001, 2.5, 3, 4}, kFill, AutoFit::kOn});

    // A frame without stored options reads as having a mixed reference point, not as having no
    // value.
    EXPECT_EQ(Stored(bare), Options{kMixedReferencePoint});
    // Text frames are left out of the merge; with nothing but text frames there is no value at
    // all.
    EXPECT_EQ(Stored({first, text}), options);
    EXPECT_EQ(Stored({text, TextFrame(kFrame)}), std::nullopt);
    EXPECT_EQ(Stored({first, bare}), Options::AllMixed());
    // A group answers for the frames inside it.
    EXPECT_EQ(Stored(Group({first, second})),
              (Options{kLeftCenter, {1, kMixedCrop, 3, 4}, FittingType::kMixed, AutoFit::kOn}));
}

TEST_F(FittingOptions, LieOnTheFrameKeepTheirMixedFieldsAndCanBeCleared) {
    const UIDRef image = Image();
    const BroadcastLog log(document);
    Store(image, {kTopRight, {1, 2, 3, 4}, kFit, AutoFit::kOn});
    // Stored through the image, yet announced only once.
    EXPECT_EQ(log.On(IID_IFITTINGOPTIONS_CHANGE).size(), 1u);

    Options change = Options::AllMixed();
    ExpectNoChange([&] { Store(image, change); });
    // Only this edge is not mixed, so it alone is overwritten; negative crops are allowed.
    change.cropAmounts.right = -5;
    EXPECT_EQ(ExpectUndoable([&] { Store(image, change); }), "Set Frame Fitting Options");
    EXPECT_EQ(Stored(Parent(image)), (Options{kTopRight, {1, 2, -5, 4}, kFit, AutoFit::kOn}));
    EXPECT_EQ(Bounds(image), kImage);

    ExpectUndoable([&] { EXPECT_EQ(facade->ClearFrameFittingOptions(Parent(image)), kSuccess); });
    EXPECT_EQ(Stored(image), Options{kMixedReferencePoint});

    const UIDList refusing{Lock(Frame(kFrame)), TextFrame(kFrame)};
    // Store also expects success, so locked frames and text frames are passed over without an
    // error.
    ExpectNoChange([&] { Store(refusing, {kTopRight}); });
}

TEST_F(FittingOptions, AutoFitGivesAFrameWithoutATypeTheFill) {
    const UIDRef bare = Frame(kFrame), typed = Frame(kFrame);
    Store(typed, {.fittingType = kFit});
    // The options left out here take their defaults and are stored as well, which is why typed
    // loses its kFit below. The fill is given only to a frame that had no type before.
    for (const UIDRef& item : {bare, typed, workspace}) Store(item, {.autoFit = AutoFit::kOn});
    EXPECT_EQ(Stored(bare)->fittingType, kFill);
    EXPECT_EQ(Stored(typed)->fittingType, kNone);
    EXPECT_EQ(Stored(workspace)->fittingType, kNone);
}

TEST_F(FittingOptions, AWorkspaceOnItsOwnStandsForTheDefaults) {
    const Options options{kBottomCenter, {1, 2, 3, 4}, kFill};
    const UIDRef guide = HorizontalGuide(0);
    // Next to any other item the workspace is passed over, and the guide cannot take options
    // either.
    ExpectNoChange([&] { Store({workspace, guide}, options); });
    ExpectUndoable([&] { Store(workspace, options); });
    EXPECT_EQ(Stored(workspace), options);
    // A guide has no options of its own and reads as the workspace's.
    EXPECT_EQ(Stored(guide), options);
}

TEST_F(FittingOptions, AValueThatCannotBeStoredFailsTheCall) {
    const Options options{kCenter, {0, std::numeric_limits<VoReal>::infinity(), 0, 0}};
    for (const UIDRef& item : {Frame(kFrame), workspace}) {
        ExpectNoChange([&] { EXPECT_EQ(facade->SetFrameFittingOptions(item, options, false), kFailure); });
    }
}

TEST_F(FittingOptions, AppliedAtOnceEachFrameKeepsItsOwnMixedFields) {
    const UIDRef first = Image(), second = Image();
    Store(first, {kTopLeft, {}, kStretch});
    Store(second, {kBottomRight, {}, kFit});
    Options change = Options::AllMixed();
    // Across 40 - 10 - 10 = 20, down 80 - 20 + 40 = 100.
    change.cropAmounts = {10, 20, 10, -40};  // What shows is 20 by 100.

    ExpectUndoable([&] { EXPECT_EQ(facade->SetFrameFittingOptions({first, Parent(second)}, change, true), kSuccess); });
    // The stretch scales by 200 / 20 = 10 and 100 / 100 = 1. The cropped 10 become 100 on the
    // left, so the image starts at 100 - 100 = 0, and at 100 - 20 = 80 from the top.
    EXPECT_THAT(Bounds(first), Near(VoRect{0, 80, 400, 160}));
    // The fit takes the smaller factor, 1. The visible part ends at 30 across and 120 down in the
    // image, and bringing that corner to (300, 200) puts the origin at (270, 80).
    EXPECT_THAT(Bounds(second), Near(VoRect{270, 80, 310, 160}));
}

TEST_F(FittingOptions, AFailureTakesBackWhatWasDoneToEarlierFrames) {
    const UIDRef first = Image(), locked = Lock(Image());
    const UIDList frames{Parent(first), Parent(locked)};
    CmdUtils::SequenceContext step;
    EXPECT_EQ(facade->SetFrameFittingOptions(frames, {kTopLeft, {}, kFit}, true), kItemLockedError);
    // The sequence is still open here, so the call itself has already taken back the first frame's
    // options and placement.
    EXPECT_EQ(Stored(frames), Options{kMixedReferencePoint});
    EXPECT_EQ(Bounds(first), kImage);
}

TEST_F(FittingOptions, StoredOnesApplyFrameByFrameInOneStep) {
    const UIDRef stretched = Image(), fitted = Image(), onlyCropped = Image(), bare = Image();
    Store(stretched, {kCenter, {10, 0, 10, 0}, kStretch});
    Store(fitted, {kRightCenter, {}, kFit});
    // Crops without a fitting type: the content is moved but not scaled.
    Store(onlyCropped, {kMixedReferencePoint, {2, 0, 0, 0}});

    const UIDList items{stretched, Parent(fitted), onlyCropped, bare, TextFrame(kFrame)};
    ExpectUndoable([&] { EXPECT_EQ(facade->ApplyStoredFittingOptions(items), kSuccess); });
    // The visible 20 by 80 is scaled by 10 and 1.25, so the whole image is 400 wide and centered
    // on 200.
    EXPECT_THAT(Bounds(stretched), Near(VoRect{0, 100, 400, 200}));
    EXPECT_THAT(Bounds(fitted), Near(VoRect{250, 100, 300, 200}));
    // A mixed reference point works like the top left one here, and the left crop of 2 moves the
    // image to 100 - 2 = 98.
    EXPECT_THAT(Bounds(onlyCropped), Near(VoRect{98, 100, 138, 180}));
    EXPECT_EQ(Bounds(bare), kImage);
}

TEST_F(FittingOptions, ApplyToWhatCouldHoldUnlockedContent) {
    const UIDRef image = Image(), locked = Lock(Image()), text = TextFrame(kFrame);
    for (const UIDRef& item : {image, Parent(image), Rectangle(kFrame), Group(Frame(kFrame)), workspace}) {
        EXPECT_TRUE(facade->CanApplyFrameFittingOptions(item));
    }
    // The workspace counts only on its own, so it does not rescue a list whose other items all
    // refuse.
    EXPECT_FALSE(facade->CanApplyFrameFittingOptions({locked, Parent(locked), text, workspace}));
    EXPECT_FALSE(facade->CanApplyFrameFittingOptions({}));

    QuerySession<ILockOverride>()->Set(true);
    EXPECT_TRUE(facade->CanApplyFrameFittingOptions(Parent(locked)));
    // The override lets the frame of locked content through, but not the locked content when it is
    // named itself.
    EXPECT_FALSE(facade->CanApplyFrameFittingOptions(locked));
}

}  // namespace
