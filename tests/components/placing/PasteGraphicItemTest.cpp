#include "host/document/ISpreadList.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/StructureCmdData.h"
#include "host/styles/IStyleMappingSession.h"
#include "pageitems/creation/CreationIDs.h"
#include "pageitems/state/IDrawOptionOverrides.h"
#include "session/SessionFacilities.h"
#include "support/DocumentFixture.h"
#include "support/GeometryMatchers.h"

namespace {

using testing::ElementsAre;

class PasteGraphic : public DocumentFixture {
protected:
    PasteGraphic() { SetMatrix(image, {2, 0, 0, 2, 100, 0}); }

    NewCommand Paste(const UIDRef& to, VoPoint offset = {}, const VoMatrix& matrix = {}) const {
        return NewCommand(kPasteGraphicItemCmdBoss).Set<IDuplicateCmdData>(CopyRequest{image, to, offset, matrix});
    }

    const UIDRef image = Graphic(Frame({0, 0, 1, 1}), {0, 0, 40, 20});
    const UIDRef target = LayerOf(GetSpreads(Documents::New().database).First());
};

TEST_F(PasteGraphic, OutsideAFrameTheCopyGetsOneOfItsOwn) {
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
    EXPECT_EQ(QuerySession<IStyleMappingSession>()->GetSourceDataBase(), nullptr);
}

TEST_F(PasteGraphic, IntoAFrameTheCopyIsItsContent) {
    const UIDRef frame = Rectangle({0, 0, 9, 9});
    SessionFacilities::Current().usage.isLoggerEnabled = true;
    const UIDRef copy = Paste(frame).ProcessForItems().First();
    EXPECT_THAT(Children(frame), ElementsAre(copy));
    EXPECT_TRUE(Query<IGraphicFrameData>(frame)->IsGraphicFrame());

    UsageEvent expected{{"ClipboardActions", "ClipboardActionsInfo", "ClipboardActions"}};
    expected.Add("PasteType", "PasteGraphicItemCmd").Add("PastedItemClassID", "5890").Add("PastedItemClassName", "");
    expected.Add("IsScrapDB", "0").Add("PastedItemDestinationClassID", std::to_string(kSplineItemBoss.Get()));
    expected.Add("PastedItemDestinationClassName", "").Add("PasteStatus", "0");
    EXPECT_THAT(SessionFacilities::Current().usage.loggerEvents, ElementsAre(expected));
}

TEST_F(PasteGraphic, AnOverrideThatTheDocumentKeepsReachesCopyAndFrame) {
    QuerySessionPreferences<IDisplayPrefs>()->SetUsesObjectLevel(false);
    constexpr auto kManager = OverrideLocation::kOverrideManager;
    Query<IDrawOptionOverrides>(image)->SetDrawOptionOverride(DisplaySetting::kFast, kManager);
    const UIDRef frame = Paste(target).ProcessForItems().First();
    for (const UIDRef& item : {frame, Children(frame).at(0)}) {
        EXPECT_EQ(Query<IDrawOptionOverrides>(item)->GetDrawOptionOverride(kManager), DisplaySetting::kFast);
    }
}

TEST_F(PasteGraphic, AFailureLeavesOneInvalidItem) {
    const NewCommand nothing = NewCommand(kPasteGraphicItemCmdBoss).Set<IDuplicateCmdData>(CopyRequest{{}, layer});
    for (const NewCommand& command : {nothing, Paste(workspace)}) {
        ExpectNoChange([&] { EXPECT_NE(command.Process(), kSuccess); });
        EXPECT_THAT(command.Get()->GetItemList().UIDs(), ElementsAre(kInvalidUID));
    }
    ExpectAssertion("PasteGraphicItemCmd");
}

}  // namespace
