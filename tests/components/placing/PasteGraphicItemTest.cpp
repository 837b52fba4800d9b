/*
 * Runs the paste command on a scaled and shifted image and checks where the copy lands, what is
 * logged, what is refused and which helpers are called. Small doubles on kUtilsBoss stand in for
 * the utilities: two record the copies they get, one fails on demand and one refuses images in
 * cells. The tests build most commands through Paste and reach the doubles with Utils.
 */
#include "host/document/ISpreadList.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/StructureCmdData.h"
#include "host/placing/IPastedContentUtils.h"
#include "host/session/IClassNameUtils.h"
#include "host/styles/IStyleMappingSession.h"
#include "host/text/ITableUtils.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/creation/CreationIDs.h"
#include "pageitems/state/IDrawOptionOverrides.h"
#include "session/SessionFacilities.h"
#include "support/GeometryMatchers.h"
#include "support/TextFixture.h"

namespace {

using testing::ElementsAre;

struct TaggingUtils final : CVoUnknown<IXMLUtils> {
    using CVoUnknown::CVoUnknown;
    ErrorCode CopyElement(const UIDRef&, const UIDRef&, int32_t) override { return answer; }
    ErrorCode answer = kSuccess;
};

struct AdoptingUtils final : CVoUnknown<ISwatchImportUtils> {
    using CVoUnknown::CVoUnknown;
    void AdoptSwatches(const UIDRef& copy) override { copies.Append(copy); }
    // Copies are kept in the order of the calls, which the last test compares.
    UIDList copies;
};

struct ProfileUtils final : CVoUnknown<IImageProfileUtils> {
    using CVoUnknown::CVoUnknown;
    void CopyProfile(const UIDRef&, const UIDRef& copy) override { copies.Append(copy); }
    UIDList copies;
};

struct NamingUtils final : CVoUnknown<IClassNameUtils> {
    using CVoUnknown::CVoUnknown;
    std::string GetClassName(ClassID classID) const override { return classID == kImageItemBoss ? "image" : "other"; }
};

// A code of its own lets a test see that the command hands back this very error and not a general
// one.
constexpr ErrorCode kNoImagesInCellsError = 4712;

struct TablesWithoutImages final : CVoUnknown<ITableUtils> {
    using CVoUnknown::CVoUnknown;
    ErrorCode CheckCellContent(const UIDRef& item) const override {
        return GetClass(item) == kImageItemBoss ? kNoImagesInCellsError : kSuccess;
    }
    void PrepareForFitting(const UIDList&) const override {}
    ScriptList GetCellObjects(const UIDRef&, const RequestContext&) const override { return {}; }
};

DEFINE_HOST_IMPLEMENTATION(TaggingUtils);
DEFINE_HOST_IMPLEMENTATION(AdoptingUtils);
DEFINE_HOST_IMPLEMENTATION(ProfileUtils);
DEFINE_HOST_IMPLEMENTATION(NamingUtils);
DEFINE_HOST_IMPLEMENTATION(TablesWithoutImages);

const BossTable kTestBosses{
    AddTo(kUtilsBoss, {{IID_IXMLUTILS, "TaggingUtils"_impl},
                       {IID_ISWATCHIMPORTUTILS, "AdoptingUtils"_impl},
                       {IID_IIMAGEPROFILEUTILS, "ProfileUtils"_impl},
                       {IID_ICLASSNAMEUTILS, "NamingUtils"_impl},
                       {IID_ITABLEUTILS, "TablesWithoutImages"_impl}}),
};

class PasteGraphic : public TextFixture {
protected:
    // The image exists before this body runs, since members are initialized first. The matrix
    // doubles the 40 by 20 graphic and shifts it, which gives bounds of {100, 0, 180, 40}.
    PasteGraphic() { SetMatrix(image, {2, 0, 0, 2, 100, 0}); }

    NewCommand Paste(const UIDRef& to, VoPoint offset = {}, const VoMatrix& matrix = {}) const {
        return NewCommand(kPasteGraphicItemCmdBoss).Set<IDuplicateCmdData>(CopyRequest{image, to, offset, matrix});
    }

    const UIDRef image = Graphic(Frame({0, 0, 1, 1}), {0, 0, 40, 20});
    // This layer is in a second document, so pasting there crosses databases.
    const UIDRef target = LayerOf(GetSpreads(Documents::New().database).First());
};

TEST_F(PasteGraphic, OutsideAFrameTheCopyGetsOneOfItsOwn) {
    // An identity matrix keeps the image's own one, while the rotation takes its place. So in the
    // last case the scale and the shift by 100 are gone: 40 by 20 turned by 90 degrees spans {-20,
    // 0, 0, 40}, and the offset (6, -8) makes that {-14, -8, 6, 32}.
    const std::tuple<VoPoint, VoMatrix, VoRect> cases[]{
        {{}, {}, {100, 0, 180, 40}},
        {{6, -8}, {}, {106, -8, 186, 32}},
        {{6, -8}, VoMatrix::Rotation(90), {-14, -8, 6, 32}},
    };
    for (const auto& [offset, matrix, expected] : cases) {
        UIDRef frame;
        EXPECT_EQ(ExpectUndoable([&] { frame = Paste(target, offset, matrix).ProcessForItems().First(); }),
                  "Paste Image Item");
        EXPECT_EQ(Parent(frame), target);
        EXPECT_EQ(Bounds(frame), expected);
        EXPECT_EQ(Bounds(Children(frame).at(0)), expected);
        EXPECT_TRUE(Matrix(Children(frame).at(0)).IsIdentity());
    }
    EXPECT_TRUE(SessionFacilities::Current().usage.loggerEvents.empty());
    // The command must not leave a source database set in the style mapping session once it is
    // done.
    EXPECT_EQ(QuerySession<IStyleMappingSession>()->GetSourceDataBase(), nullptr);
}

TEST_F(PasteGraphic, IntoAFrameTheCopyIsItsContent) {
    const UIDRef frame = Rectangle({0, 0, 9, 9});
    // The test above does not turn the logger on, and sees no events.
    SessionFacilities::Current().usage.isLoggerEnabled = true;
    const UIDRef copy = Paste(frame).ProcessForItems().First();
    EXPECT_THAT(Children(frame), ElementsAre(copy));
    EXPECT_TRUE(Query<IGraphicFrameData>(frame)->IsGraphicFrame());

    UsageEvent expected{{"ClipboardActions", "ClipboardActionsInfo", "ClipboardActions"}};
    expected.Add("PasteType", "PasteGraphicItemCmd")
        .Add("PastedItemClassID", "5890")
        .Add("PastedItemClassName", "image");
    expected.Add("IsScrapDB", "0").Add("PastedItemDestinationClassID", std::to_string(kSplineItemBoss.Get()));
    expected.Add("PastedItemDestinationClassName", "other").Add("PasteStatus", "0");
    EXPECT_THAT(SessionFacilities::Current().usage.loggerEvents, ElementsAre(expected));
}

TEST_F(PasteGraphic, AFrameThatRefusesTheCopyStaysAsItWas) {
    const UIDRef cell = PutInGraphicCell(Rectangle({0, 0, 9, 9}), TextFrame({0, 0, 50, 50}));
    ExpectNoChange([&] {
        // The sequence stays open until the end of the block, so the checks below see the state
        // that the command itself leaves, before the sequence closes.
        const CmdUtils::SequenceContext step;
        EXPECT_EQ(Paste(cell).Process(), kNoImagesInCellsError);
        EXPECT_THAT(Children(cell), testing::IsEmpty());
        // The refusal must not leave the rectangle turned into a graphic frame.
        EXPECT_FALSE(Query<IGraphicFrameData>(cell)->IsGraphicFrame());
    });
}

TEST_F(PasteGraphic, AnOverrideThatTheDocumentKeepsReachesCopyAndFrame) {
    // Even with this preference off, the override must reach the new frame as well as the image in
    // it.
    QuerySessionPreferences<IDisplayPrefs>()->SetUsesObjectLevel(false);
    constexpr auto kManager = OverrideLocation::kOverrideManager;
    Query<IDrawOptionOverrides>(image)->SetDrawOptionOverride(DisplaySetting::kFast, kManager);
    const UIDRef frame = Paste(target).ProcessForItems().First();
    for (const UIDRef& item : {frame, Children(frame).at(0)}) {
        EXPECT_EQ(Query<IDrawOptionOverrides>(item)->GetDrawOptionOverride(kManager), DisplaySetting::kFast);
    }
}

TEST_F(PasteGraphic, AFailureLeavesOneInvalidItem) {
    // A request without a source item fails, and so does a paste whose destination is the
    // workspace.
    const NewCommand nothing = NewCommand(kPasteGraphicItemCmdBoss).Set<IDuplicateCmdData>(CopyRequest{{}, layer});
    for (const NewCommand& command : {nothing, Paste(workspace)}) {
        ExpectNoChange([&] { EXPECT_NE(command.Process(), kSuccess); });
        // The list has one entry even after a failure, so a caller must test that entry for
        // kInvalidUID and not look for an empty list.
        EXPECT_THAT(command.Get()->GetItemList().UIDs(), ElementsAre(kInvalidUID));
    }
    ExpectAssertion("PasteGraphicItemCmd");
}

TEST_F(PasteGraphic, SwatchesFollowTheElementAndOnlyImagesBringAProfile) {
    const UIDRef inNewFrame = Children(Paste(layer).ProcessForItems().First()).at(0);
    const CopyRequest drawing{NewItem(kPDFItemBoss, Frame({0, 0, 9, 9})), Frame({0, 0, 9, 9})};
    const UIDRef drawn = NewCommand(kPasteGraphicItemCmdBoss).Set<IDuplicateCmdData>(drawing).ProcessForItems().First();
    // From here on tagging fails. The paste still yields a copy, but its swatches are not adopted,
    // so untagged is missing from the first list below.
    Utils<TaggingUtils>()->answer = kFailure;
    const UIDRef untagged = Paste(Frame({0, 0, 9, 9})).ProcessForItems().First();

    EXPECT_THAT(Utils<AdoptingUtils>()->copies, ElementsAre(inNewFrame, drawn));
    // The PDF item gets no profile, so drawn is missing here, while the failed tagging makes no
    // difference.
    EXPECT_THAT(Utils<ProfileUtils>()->copies, ElementsAre(inNewFrame, untagged));
}

}  // namespace
