/*
 * Checks what the frame content suite offers and does for selected items, text, a spread, and no
 * selection at all. Each test makes a selection, asks the suite again through Content, and
 * compares its answers with the bounds, types or options in the document. Two shared helpers cover
 * the cases that recur: a selection that supports no conversion or fitting of content, and one
 * whose fitting options can be set and cleared. The last test bypasses selections and sends
 * changes straight to the extensions that decide when the suite's clients are told.
 */
#include "host/attributes/AttributeIDs.h"
#include "host/commands/CmdUtils.h"
#include "host/items/IFrameType.h"
#include "host/items/IGraphicFrameData.h"
#include "host/selection/ISelectionExtension.h"
#include "pageitems/conversion/PageItemConversionIDs.h"
#include "pageitems/fitting/FittingIDs.h"
#include "pageitems/selection/IFrameContentSuite.h"
#include "support/FlexFixture.h"

namespace {

using S = IFrameContentSuite;

// The 40 by 20 image needs a factor of 5 to cover a 100 by 100 frame, which makes it 200 by 100.
// Held at the top left, it then reaches from 0, 0 to 200, 100.
constexpr FrameFittingOptions kFill{.referencePoint = ReferencePoint::kTopLeft,
                                    .fittingType = FittingType::kFillProportionally};

class FrameContentSuites : public FlexFixture {
protected:
    static InterfacePtr<S> Content() { return Suite<S>(); }

    /// "Can set", "only" and "mixed" for graphic, text and unassigned.
    static std::string ContentTypes() {
        std::string answers;
        // The order fixes what each letter means, in threes for graphic, text and unassigned. The
        // answer "yy-y--y--" says that all three can be set and that the selection is graphic
        // only.
        for (const auto query :
             {&S::CanSetContentTypeGraphic, &S::IsContentTypeGraphicOnly, &S::IsContentTypeGraphicMixed,
              &S::CanSetContentTypeText, &S::IsContentTypeTextOnly, &S::IsContentTypeTextMixed,
              &S::CanSetContentTypeUnassigned, &S::IsContentTypeUnassignedOnly, &S::IsContentTypeUnassignedMixed}) {
            answers += (*Content().*query)() ? 'y' : '-';
        }
        return answers;
    }

    // The conversions and fittings must give the expected answer and change nothing. That answer
    // varies: with text selected they succeed without effect, otherwise they fail. The last two
    // actions fail in either case.
    void ExpectUnsupported(ErrorCode answer) {
        EXPECT_EQ(ContentTypes(), "---------");
        EXPECT_FALSE(Content()->CanFitContentToFrame() || Content()->CanContentAwareFit() ||
                     Content()->CanInvokeVisualSearch());
        ExpectNoChange([&] {
            for (const auto action : {&S::ConvertToGraphic, &S::ConvertToText, &S::ConvertToUnassigned,
                                      &S::FitContentToFrame, &S::FitContentProportionally, &S::CenterContent,
                                      &S::FillFrameProportionally, &S::ClearFrameFittingOptions}) {
                EXPECT_EQ((*Content().*action)(), answer);
            }
            EXPECT_EQ(Content()->ContentAwareFit(), kFailure);
            EXPECT_EQ(Content()->InvokeVisualSearch(), kFailure);
        });
    }

    // Ends with the options cleared. An image that was fitted when they were set stays fitted, so
    // callers can check its bounds afterwards to see whether the options reached it.
    void ExpectOptionsAreSetAndCleared() {
        EXPECT_TRUE(Content()->CanApplyFrameFittingOptions());
        ExpectUndoable([&] { EXPECT_EQ(Content()->SetFrameFittingOptions(kFill), kSuccess); });
        EXPECT_EQ(Content()->GetFrameFittingOptions(), kFill);
        ExpectUndoable([&] { EXPECT_EQ(Content()->ClearFrameFittingOptions(), kSuccess); });
        EXPECT_NE(Content()->GetFrameFittingOptions(), kFill);
    }

    // The expected bounds in the tests below all follow from this pair: an image of 40 by 20 that
    // starts at 10, 10 in a square frame of 100.
    const UIDRef frame = Frame({0, 0, 100, 100});
    const UIDRef image = Graphic(frame, {10, 10, 50, 30});
};

TEST_F(FrameContentSuites, ContentTypesOfSelectedItems) {
    const UIDRef shape = Rectangle({0, 0, 9, 9});
    const UIDRef empty = Frame({0, 0, 9, 9});
    const UIDRef text = AddText(Rectangle({0, 0, 9, 9}));
    // "Mixed" is set for a type that some but not all of the items have, so text with an empty
    // frame gives "y-yy-yy--". One frame with an image, or one flex container, is enough to turn
    // off every answer for the whole selection.
    for (const auto& [items, answers] : std::vector<std::pair<UIDList, std::string>>{
             {empty, "yy-y--y--"},
             {text, "y--yy-y--"},
             {shape, "y--y--yy-"},
             {{text, empty}, "y-yy-yy--"},
             {{text, shape}, "y--y-yy-y"},
             {{text, shape, frame}, "---------"},
             {{text, shape, Container({0, 0, 9, 9})}, "---------"},
         }) {
        Select(items);
        EXPECT_EQ(ContentTypes(), answers);
    }
}

TEST_F(FrameContentSuites, ConversionLeavesOutWhatCannotBeConverted) {
    const UIDRef shape = Rectangle({0, 0, 9, 9});
    Select({frame, shape});
    // The rounds build on each other, each converting the shape left by the one before. The frame
    // cannot be converted because it holds the image, yet the action still succeeds for the shape.
    for (const auto& [convert, type] : {std::pair{&S::ConvertToText, FrameType::kEmptyText},
                                        std::pair{&S::ConvertToGraphic, FrameType::kEmptyGraphic},
                                        std::pair{&S::ConvertToUnassigned, FrameType::kUnassigned}}) {
        ExpectUndoable([&] { EXPECT_EQ((*Content().*convert)(), kSuccess); });
        EXPECT_EQ(Query<IFrameType>(shape)->GetFrameType(), type);
        EXPECT_EQ(Parent(image), frame);
    }
}

TEST_F(FrameContentSuites, EachFittingReachesTheSelectedFrame) {
    struct Case {
        ErrorCode (S::*fit)();
        VoRect image;
    };
    Select(frame);
    EXPECT_TRUE(Content()->CanFitFrameToContent() && Content()->CanFitContentToFrame());
    // The cases run in order without undoing. Centering keeps 40 by 20, fitting in proportion
    // scales by 2.5 to 100 by 50, and filling scales by 5 to 200 by 100. The last starts from an
    // image stretched to a square and still gives two to one, so the stretch is not carried over.
    for (const auto& [fit, bounds] :
         {Case{&S::CenterContent, {30, 40, 70, 60}}, Case{&S::FitContentProportionally, {0, 25, 100, 75}},
          Case{&S::FitContentToFrame, {0, 0, 100, 100}}, Case{&S::FillFrameProportionally, {-50, 0, 150, 100}}}) {
        // Empties the record of notifications, so that the check below sees those of this fitting
        // and not of an earlier one.
        TakeNotifiedSuites();
        EXPECT_EQ((*Content().*fit)(), kSuccess);
        EXPECT_EQ(Bounds(image), bounds);
        EXPECT_THAT(TakeNotifiedSuites(), testing::Contains(IID_IFRAMECONTENTSUITE));
    }
    // The image now overhangs the frame by 50 on both sides, and the frame grows to match it.
    EXPECT_EQ(Content()->FitFrameToContent(), kSuccess);
    EXPECT_EQ(Bounds(frame), VoRect(-50, 0, 150, 100));
}

TEST_F(FrameContentSuites, AShapeThatIsNoGraphicFrameIsNotFitted) {
    const UIDRef other = Frame({0, 0, 100, 100});
    const UIDRef otherImage = Graphic(other, {10, 10, 50, 30});
    // The frame keeps its image and loses just the flag. It is then passed over without making the
    // action fail for the other frame.
    InOneStep([&] { Query<IGraphicFrameData>(other)->SetGraphicFrame(false); });
    Select({frame, other});
    EXPECT_EQ(Content()->FitContentToFrame(), kSuccess);
    EXPECT_EQ(Bounds(image), VoRect(0, 0, 100, 100));
    EXPECT_EQ(Bounds(otherImage), VoRect(10, 10, 50, 30));
}

TEST_F(FrameContentSuites, AFlexContainerSilencesQueriesButNotActions) {
    Select({frame, Container({200, 0, 300, 100})});
    // The container makes the queries answer no for the whole selection, but the action still
    // centers the image of the ordinary frame. Callers cannot take a refused query to mean that
    // the action would do nothing.
    EXPECT_FALSE(Content()->CanFitFrameToContent() || Content()->CanCenterContent());
    EXPECT_FALSE(Content()->CanApplyFrameFittingOptions() || Content()->GetFrameFittingOptions());
    EXPECT_EQ(Content()->CenterContent(), kSuccess);
    EXPECT_EQ(Bounds(image), VoRect(30, 40, 70, 60));
}

// This host has no asset library, so there is nothing to search in: the command is offered for one item, and fails.
TEST_F(FrameContentSuites, AVisualSearchFindsNoLibrary) {
    Select({frame, Frame({0, 0, 9, 9})});
    EXPECT_FALSE(Content()->CanInvokeVisualSearch());
    Select(frame);
    EXPECT_TRUE(Content()->CanInvokeVisualSearch());
    ExpectNoChange([&] { EXPECT_EQ(Content()->InvokeVisualSearch(), kFailure); });
}

TEST_F(FrameContentSuites, OptionsOfSelectedItemsAreAppliedAtOnce) {
    Select(frame);
    // Clearing when no options are set is a success that leaves nothing to undo.
    ExpectNoChange([&] { EXPECT_EQ(Content()->ClearFrameFittingOptions(), kSuccess); });
    ExpectOptionsAreSetAndCleared();
    // Setting the options fitted the image at once, and clearing them did not move it back.
    EXPECT_EQ(Bounds(image), VoRect(0, 0, 200, 100));
}

TEST_F(FrameContentSuites, WithNothingSelectedOnlyTheDefaultOptionsChange) {
    ExpectUnsupported(kFailure);
    ExpectOptionsAreSetAndCleared();
    // The options went to the defaults, so the image in an existing frame has not moved.
    EXPECT_EQ(Bounds(image), VoRect(10, 10, 50, 30));
}

TEST_F(FrameContentSuites, ASpreadOffersTheOptionsOfItsTargetItem) {
    SelectSpread();
    EXPECT_FALSE(Content()->CanApplyFrameFittingOptions() || Content()->GetFrameFittingOptions());
    // A spread without a target item has nothing to hold the options, so setting them fails.
    EXPECT_EQ(Content()->SetFrameFittingOptions(kFill), kFailure);

    SelectSpread(frame);
    // A target item makes the options available but not the conversions or fittings, which still
    // fail.
    ExpectUnsupported(kFailure);
    ExpectOptionsAreSetAndCleared();
    EXPECT_EQ(Bounds(image), VoRect(0, 0, 200, 100));
}

TEST_F(FrameContentSuites, TextFitsTheFrameWhereItStartsOrElseTheLast) {
    // Remembers the items of the last command that fits a frame to its content and ignores other
    // changes. Watching the command shows which frame was chosen, which bounds alone might not.
    struct FittedFrames : ::IObserver {
        void Update(const Notification& change, const LazyNotificationData*) override {
            if (GetClass(change.changedBy) == kFitFrameToContentCmdBoss) last = change.changedBy->GetItemList();
        }
        UIDList last;
    } fitted;
    const UIDRef first = TextFrame({0, 0, 50, 50});
    const UIDRef second = TextFrame({60, 0, 110, 50});
    Thread(first, second);
    SetLength(StoryOf(first), 10);
    // The story has more text than its frames show, so a selection can start at a position that
    // lies in no frame.
    SetOverset(StoryOf(first));

    Query<ISubject>(document)->AttachObserver(fitted, IID_IVOUNKNOWN);
    // Position 2 is in the first frame and 9 in the second. Position 10 is the end of the story
    // and in neither, so the last frame is taken.
    for (const auto& [start, expected] : {std::pair{2, first}, std::pair{9, second}, std::pair{10, second}}) {
        SelectText(first, start, 10);
        EXPECT_TRUE(Content()->CanFitFrameToContent());
        EXPECT_EQ(Content()->FitFrameToContent(), kSuccess);
        // Taking the record also empties it, so a round in which no command ran would compare an
        // empty list and fail.
        EXPECT_EQ(std::exchange(fitted.last, {}), UIDList(expected)) << start;
    }
    // The observer is a local variable and must be detached before it goes out of scope, or the
    // document would keep a dangling reference to it.
    Query<ISubject>(document)->DetachObserver(fitted);

    // Fitting the frame is the exception for text: the other actions report success here but
    // change nothing.
    ExpectUnsupported(kSuccess);
    // A start of -1 is no position in the story, so there is no frame to offer.
    SelectText(first, -1, 0);
    EXPECT_FALSE(Content()->CanFitFrameToContent());
}

TEST_F(FrameContentSuites, ExtensionsHearOnlyOfTheirOwnProtocolsAndCommands) {
    const auto ofItems = Query<ISelectionExtension>(LayoutSuite<S>(), ExtensionIID(S::kIID));
    const auto ofDefaults = Query<ISelectionExtension>(workspace, ExtensionIID(S::kIID));
    // Sends one change to one extension and tells whether it added the suite to the broadcast. The
    // broadcast is new for each call, so no answer depends on an earlier one.
    const auto hears = [](ISelectionExtension* extension, VoIID protocol, ClassID command) {
        SuiteBroadcast broadcast;
        extension->SelectionAttributeChanged(&broadcast, kSelectionItemsChange,
                                             {command, protocol, CmdUtils::CreateCommand(command)});
        return broadcast.contains(S::kIID);
    };
    // The extension for items needs both the geometry protocol and a fitting command, and the next
    // two lines get one of them wrong. The one for defaults answers to the graphic state protocol
    // even when the command is a conversion.
    EXPECT_TRUE(hears(ofItems, IID_IGEOMETRY_CHANGE, kFitFrameToContentCmdBoss));
    EXPECT_FALSE(hears(ofItems, IID_IGEOMETRY_CHANGE, kConvertItemToTextCmdBoss));
    EXPECT_FALSE(hears(ofItems, IID_IGRAPHICSTATE_CHANGE, kFitFrameToContentCmdBoss));
    EXPECT_TRUE(hears(ofDefaults, IID_IGRAPHICSTATE_CHANGE, kConvertItemToTextCmdBoss));
    EXPECT_FALSE(hears(ofDefaults, IID_IGEOMETRY_CHANGE, kFitFrameToContentCmdBoss));

    // Without a broadcast to fill, the extension reports an assertion and returns.
    ofItems->SelectionAttributeChanged(nullptr, kSelectionItemsChange, {});
    ExpectAssertion("broadcastData is nil");
}

}  // namespace
