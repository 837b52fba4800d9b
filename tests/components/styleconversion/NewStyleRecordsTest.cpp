#include "document/Documents.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/text/IStandOffData.h"
#include "host/text/IStoryOptions.h"
#include "host/text/IStyleStoryOptions.h"
#include "objectmodel/BossTable.h"
#include "pageitems/PluginIDs.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/state/IGfxLayoutAttributeOptions.h"
#include "support/OldFileFixture.h"

namespace {

using enum LayoutAttribute;

/// The records that object styles store since format 27.2.
const std::vector<VoIID> kNewRecords{IID_IOBJSTYLESTORYOPTIONS, IID_ITEXTWRAPSETTINGS, IID_IGFXLAYOUTATTRIBUTEOPTIONS};
constexpr VersionID kPrevious{kPageItemsPluginID, {27, 1}};

class NewStyleRecords : public OldFileFixture {
protected:
    /// A style that enables every category and sets each of the new records.
    NewStyleRecords() {
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        Utils<IObjectStylesUtils>()->EnableAllCategories(target);
        const auto story = Query<IStyleStoryOptions>(target);
        story->SetFirstSwitch(IStyleStoryOptions::kOn);
        story->SetMarginAlignment(kOpticalMarginBoss);
        story->SetMarginSize(9);
        Query<IStandOffData>(target, IID_ITEXTWRAPSETTINGS)->SetWrapMode(WrapMode::kContour);
        Query<IGfxLayoutAttributeOptions>(target)->SetAttribute(50, true, kWidth);
        const auto styles = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
        EXPECT_EQ(Utils<Facade::IObjectStylesFacade>()->NewObjectStyle(target, workspace.FindBoss(), VoString(u"New"),
                                                                       styles->GetRootStyleUID(), false,
                                                                       kVirtualNullKey, 0, kInvalidUID, -1),
                  kSuccess);
        style = styles->FindByName(VoString(u"New"));
    }

    UID style;
    const UIDRef frame = TextFrame({0, 0, 30, 40});
};

TEST_F(NewStyleRecords, StylesOfTheFormatBeforeThemTakeTheirDefaultsWhichGiveItemsNothing) {
    EXPECT_LT(kPrevious.format, CurrentFormatVersions().at(kPageItemsPluginID)) << "files that have them are newer";

    IDataBase* opened = OpenWithout(kPrevious, {database, style}, kNewRecords);
    ASSERT_TRUE(opened);
    const UIDRef converted{opened, style};
    EXPECT_EQ(Query<IStyleStoryOptions>(converted)->GetFirstSwitch(), IStyleStoryOptions::kOpen);
    EXPECT_EQ(Query<IStandOffData>(converted, IID_ITEXTWRAPSETTINGS)->GetWrapMode(), WrapMode::kNone);
    EXPECT_EQ(Query<IGfxLayoutAttributeOptions>(converted)->GetAttribute(kWidth),
              (IGfxLayoutAttributeOptions::Setting{120, false}));

    const UIDRef item{opened, frame.uid};
    const auto workspaceOf = Utils<IObjectStylesUtils>()->QueryWorkspaceOfDataBase(opened);
    EXPECT_EQ(Utils<Facade::IObjectStylesFacade>()->ApplyObjectStyle(UIDList(item), workspaceOf, style, {}, false),
              kSuccess);
    EXPECT_EQ(Bounds(item), (VoRect{0, 0, 30, 40}));
    EXPECT_FALSE(Query<IStoryOptions>(StoryOf(item))->IsRightToLeft());
    Documents::Close(GetRootRef(opened));
}

TEST_F(NewStyleRecords, StoryOptionsOfTheFormatBeforeKeepTheirSwitchesAndTakeTheMarginAlignmentStylesStartWith) {
    // Written while the records were new and the format had not moved on: the story options were two switches.
    const std::string switches = Packed(int32_t{IStyleStoryOptions::kOn}, int32_t{IStyleStoryOptions::kOff});
    IDataBase* opened =
        OpenAs(kPrevious, {database, style}, {{IID_IOBJSTYLESTORYOPTIONS, "StyleStoryOptions"_impl, switches}});
    ASSERT_TRUE(opened);
    const UIDRef converted{opened, style};
    const auto story = Query<IStyleStoryOptions>(converted);
    EXPECT_EQ(story->GetFirstSwitch(), IStyleStoryOptions::kOn);
    EXPECT_EQ(story->GetSecondSwitch(), IStyleStoryOptions::kOff);
    EXPECT_EQ(story->GetMarginAlignment(), kInvalidClass);
    EXPECT_EQ(story->GetMarginSize(), 12);
    EXPECT_EQ(Query<IStandOffData>(converted, IID_ITEXTWRAPSETTINGS)->GetWrapMode(), WrapMode::kContour);
    EXPECT_EQ(Query<IGfxLayoutAttributeOptions>(converted)->GetAttribute(kWidth),
              (IGfxLayoutAttributeOptions::Setting{50, true}));
    Documents::Close(GetRootRef(opened));
}

}  // namespace
