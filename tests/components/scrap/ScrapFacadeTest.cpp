/*
 * Deletes, duplicates and registers page items, and checks what remains of them: references to
 * elements, text wrap contours, layers and placeholders. The fixture supplies a frame with an
 * image in it. Deleting can raise alerts, whose answers a test puts into the session's recorder
 * beforehand. The registration commands report misuse by assertion and still succeed, so their
 * effect is read from the scrap item afterwards.
 */
#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/metadata/IXMLReferenceData.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IScrapItem.h"
#include "host/text/ITextWrapUtils.h"
#include "pageitems/scrap/IPageItemScrapFacade.h"
#include "session/SessionFacilities.h"
#include "support/GeometryMatchers.h"
#include "support/TextFixture.h"
#include "text/TextFlowUtils.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ScrapFacade : public TextFixture {
protected:
    /// Any object can stand for an element.
    static void Tag(const UIDRef& item, const UIDRef& element) {
        InOneStep([&] { Query<IXMLReferenceData>(item)->SetReferencedObject(element); });
    }
    static UIDRef ElementOf(const UIDRef& item) { return Query<IXMLReferenceData>(item)->GetReferencedObject(); }

    Utils<Facade::IPageItemScrapFacade> facade;
    // Members are initialized in the order of their declaration, so the frame has to stay above
    // the image that is put into it.
    UIDRef frame = Frame({0, 0, 10, 10});
    UIDRef image = Graphic(frame, {0, 0, 10, 10});
};

TEST_F(ScrapFacade, ItemsInTextAreRestricted) {
    const UIDRef text = TextFrame({0, 0, 9, 9});
    const UIDRef anchored = Anchor(Oval({0, 0, 1, 1}), text);
    // An empty list may be deleted, but further down it is refused for duplication.
    EXPECT_TRUE(facade->CanDeleteItems({}));
    EXPECT_TRUE(facade->CanDeleteItems(anchored));
    // The anchored item may go alone, but not together with an item outside the text.
    EXPECT_FALSE(facade->CanDeleteItems({frame, anchored}));
    LockEditing(StoryOf(text));
    EXPECT_FALSE(facade->CanDeleteItems(anchored));

    EXPECT_TRUE(facade->CanDuplicateItems({frame, text}));
    // A text frame itself can be duplicated. It is the item anchored in text that makes the list
    // unfit.
    EXPECT_FALSE(facade->CanDuplicateItems({frame, anchored}));
    EXPECT_FALSE(facade->CanDuplicateItems({}));
}

TEST_F(ScrapFacade, DuplicatesStayOnTheirLayersAndAreUntagged) {
    const UIDRef top = LayerOf(spread, AddLayer({.name = "Top"}));
    const UIDRef above = Oval({1, 2, 3, 4}, top);
    const UIDRef guide = VerticalGuide(5);
    Tag(above, workspace);

    EXPECT_EQ(ExpectUndoable([&] { facade->DuplicateItems({above, frame, guide}); }), "Duplicate");
    // The three parents held one child each, so a size of 2 means that each copy stayed with its
    // source. The copy follows the source, at index 1.
    for (const UIDRef& parent : {layer, top, Parent(guide)}) ASSERT_EQ(Children(parent).size(), 2u);
    EXPECT_EQ(Bounds(Children(top)[1]), (VoRect{1, 2, 3, 4}));
    EXPECT_FALSE(ElementOf(Children(top)[1]));
    ExpectNoChange([&] { EXPECT_EQ(facade->DuplicateItems({}), kFailure); });
}

TEST_F(ScrapFacade, EitherWarningCanCancel) {
    auto& flow = static_cast<TextFlowUtils&>(*Utils<ITextFlowUtils>());
    AlertRecorder& alerts = SessionFacilities::Current().alerts;
    // Comes before the flags are set, so it raises neither alert and uses up none of the answers.
    facade->DeleteItems(image);
    flow.causesReflow = flow.removesEndnotes = true;

    // The first deletion ends at the reflow alert. The second one gets past it with the OK and
    // ends at the endnote alert, which makes three alerts in all. A cancelled deletion still
    // returns kSuccess, so the caller can't tell it from a completed one by the result.
    alerts.answers = {CAlert::Answer::kCancel, CAlert::Answer::kOK, CAlert::Answer::kCancel};
    ExpectNoChange([&] { EXPECT_EQ(facade->DeleteItems(frame), kSuccess); });
    ExpectNoChange([&] { EXPECT_EQ(facade->DeleteItems(frame), kSuccess); });
    EXPECT_THAT(alerts.shown, ElementsAre("DeleteWillCauseSmartReflowAlert", "DeleteWillCauseSmartReflowAlert",
                                          "EndnoteStoryDeletionAlert"));
    ExpectUndoable([&] { facade->DeleteItems(frame); });
    EXPECT_THAT(Children(layer), IsEmpty());
}

TEST_F(ScrapFacade, TheFrameKeepsTheElementAndContourOfItsGraphic) {
    const Utils<ITextWrapUtils> wrap;
    Tag(image, workspace);
    wrap->SetContourOptions(image, {ContourKind::kPlacedGraphic, {1, 2, 3, 4}, true, false, 0x105, 7});
    wrap->SetContourOptions(frame, {.includesInsideEdges = true});
    // The layer makes the whole call fail, and the image listed before it stays.
    ExpectNoChange([&] { EXPECT_EQ(facade->DeleteItems({image, layer}), kFailure); });

    EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(facade->DeleteItems(image), kSuccess); }), "Clear");
    // A placeholder takes the place of the image and carries on its element.
    EXPECT_EQ(GetClass(Children(frame).at(0)), kPlaceholderItemBoss);
    EXPECT_EQ(ElementOf(Children(frame).at(0)), workspace);
    // The frame takes over the contour of the image but keeps its own includesInsideEdges, which
    // the image's false does not clear. Of 0x105 it receives 5, the value without its 0x100.
    EXPECT_EQ(wrap->GetContourOptions(frame),
              (ContourOptions{ContourKind::kPlacedGraphic, {1, 2, 3, 4}, true, true, 5, 7}));
}

TEST_F(ScrapFacade, APlaceholderGoesToTheNearestSurvivorOrFailsAloud) {
    Tag(image, workspace);
    Tag(frame, layer);
    // The frame goes as well, so the image's placeholder can't stay in it and lands on the layer,
    // ahead of the one for the frame.
    ExpectUndoable([&] { EXPECT_EQ(facade->DeleteItems({frame, image}), kSuccess); });
    ASSERT_EQ(Children(layer).size(), 2u);
    const UIDRef placeholder = Children(layer).at(0);
    EXPECT_EQ(ElementOf(placeholder), workspace);
    EXPECT_EQ(ElementOf(Children(layer).at(1)), layer);

    // An element that dies with the item can't be attached, and the deletion is taken back whole.
    Tag(placeholder, placeholder);
    ExpectNoChange([&] { EXPECT_EQ(facade->DeleteItems(placeholder), kFailure); });
}

TEST_F(ScrapFacade, RegistrationReportsMisuseAndGoesOn) {
    // The answer is whether the image is registered with `frame`, even when the command was given
    // other items.
    const auto run = [&](ClassID id, const UIDList& items) {
        EXPECT_EQ(NewCommand(id, items).Set<IUIDData>(image).Process(), kSuccess);
        return Query<IScrapItem>(frame)->IsRegistered(image.uid);
    };
    const int steps = UndoCount();
    EXPECT_TRUE(run(kRegisterScrapItemCmdBoss, frame));
    EXPECT_TRUE(run(kRegisterScrapItemCmdBoss, frame));
    ExpectAssertion("already registered");
    // Two items are reported as misuse, yet the frame, which is the first, has lost its
    // registration afterwards. The next call therefore finds nothing to remove.
    EXPECT_FALSE(run(kUnregisterScrapItemCmdBoss, {frame, image}));
    ExpectAssertion("only one item");
    EXPECT_FALSE(run(kUnregisterScrapItemCmdBoss, frame));
    ExpectAssertion("is not registered");
    EXPECT_FALSE(run(kRegisterScrapItemCmdBoss, layer));
    ExpectAssertion("not a ScrapItem");
    EXPECT_FALSE(run(kRegisterScrapItemCmdBoss, UIDList(database)));
    ExpectAssertion("only one item");
    // Neither proper nor faulty registration adds an undo step.
    EXPECT_EQ(UndoCount(), steps);
}

TEST_F(ScrapFacade, RegistrationReportsWhatIsWrongWithItsObject) {
    NewCommand(kUnregisterScrapItemCmdBoss, frame).Set<IUIDData>(UIDRef{database, kInvalidUID}).Process();
    ExpectAssertion("uninitialized UIDData");
    // The wrong database is reported without ending the command, so the complaint about the
    // missing registration follows.
    NewCommand(kUnregisterScrapItemCmdBoss, frame).Set<IUIDData>(Documents::New()).Process();
    ExpectAssertion("from different databases");
    ExpectAssertion("is not registered");
}

}  // namespace
