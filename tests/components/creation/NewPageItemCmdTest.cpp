/*
 * Tests run the new-item command through the fixture's Request and Make, then read its effect from
 * the hierarchy, the broadcasts, the bounds, the adornments and the database. A responder boss
 * registered here passes the new-item signal on to a replaceable function, which lets a test
 * inspect and refuse an item in the middle of the command. The second suite leaves its requests
 * unprocessed and works on their data interface alone, to show what a later Set keeps and what it
 * withdraws.
 */
#include "NewItemFixture.h"
#include "host/drawing/DrawingIDs.h"
#include "host/geometry/IGraphicBounds.h"
#include "host/items/IGraphicFrameData.h"
#include "host/notify/Signals.h"
#include "host/session/FeatureFlagStatus.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/adornments/IPageItemAdornmentList.h"
#include "pageitems/creation/INewPISignalData.h"
#include "pageitems/hierarchy/HierarchyIDs.h"
#include "support/GeometryMatchers.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Points = INewPageItemCmdData::Points;

// Global because the responder is created through the boss table and a test has no handle on that
// object. While it is empty, the responder does nothing.
std::function<void(const INewPISignalData&)> onNewItem;

class NewItemResponder final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalMgr* signal) override {
        if (onNewItem) onNewItem(*Query<INewPISignalData>(signal));
    }
};

DEFINE_HOST_IMPLEMENTATION(NewItemResponder);
const BossTable kTestBosses{
    Boss("NewItemResponder"_class,
         {{IID_IZ3SERVICEPROVIDER, kNewPISignalRespServiceImpl}, {IID_IRESPONDER, "NewItemResponder"_impl}}),
};

class NewPageItem : public NewItemFixture {
protected:
    // A lambda left here would refer to locals of a finished test and would run for the next item
    // made.
    ~NewPageItem() override { onNewItem = nullptr; }
};

TEST_F(NewPageItem, GoesInFrontAndIsAnnouncedFromItsParent) {
    const UIDRef older = Rectangle({0, 0, 5, 5});
    const BroadcastLog log(document);
    UIDRef item;
    EXPECT_EQ(ExpectUndoable([&] { item = Make(kSplineItemBoss, layer.uid); }), "Add New Item");

    EXPECT_EQ(GetClass(item), kSplineItemBoss);
    EXPECT_THAT(Children(layer), ElementsAre(older, item));
    const auto heard = log.On(IID_IHIERARCHY_CHANGE);
    EXPECT_EQ(heard.at(0).change, kAddToHierarchyCmdBoss);
    // Joining the hierarchy is heard first, then the command itself, which broadcasts from the
    // parent and not from the new item.
    EXPECT_EQ(heard.at(1).change, kNewPageItemCmdBoss);
    EXPECT_EQ(heard.at(1).origin, layer.uid);
}

TEST_F(NewPageItem, WithoutAParentIsNotAnnounced) {
    const BroadcastLog log(document);
    // An invalid parent UID is no error: the item exists in the database but joins no hierarchy,
    // and there is no parent to broadcast from.
    EXPECT_TRUE(Make(kSplineItemBoss, kInvalidUID).Exists());
    EXPECT_THAT(Children(layer), IsEmpty());
    EXPECT_THAT(log.entries, IsEmpty());
}

TEST_F(NewPageItem, TakesItsBoundsFromTheFirstTwoPoints) {
    // The two points are opposite corners in any order: 30 and 10 sort to left 10 and right 30, 5
    // and 45 to top 5 and bottom 45. Counting the third point would stretch the box to 900.
    const UIDRef image = Make(kImageItemBoss, Points{{30, 5}, {10, 45}, {900, 900}});
    EXPECT_EQ(Query<IGraphicBounds>(image)->GetBounds(), (VoRect{10, 5, 30, 45}));
    EXPECT_EQ(Matrix(image), VoMatrix());

    for (const Points& tooFew : {Points{}, Points{{30, 5}}}) {
        EXPECT_EQ(Bounds(Make(kImageItemBoss, tooFew)), kEmptyRect);
    }
    // Points given for a class without geometry raise an assertion, but the item is still made.
    EXPECT_TRUE(Make(kPageItemBoss, Points{{0, 0}, {1, 1}}));
    ExpectAssertion("Page item must support IGeometry!");
}

TEST_F(NewPageItem, OnlyOneModeMakesAGraphicFrame) {
    for (const auto mode : {GraphicAttrMode::kItem, GraphicAttrMode::kGraphicFrame, GraphicAttrMode::kMode5}) {
        EXPECT_EQ(Query<IGraphicFrameData>(Make(kSplineItemBoss, mode))->IsGraphicFrame(),
                  mode == GraphicAttrMode::kGraphicFrame);
    }
}

TEST_F(NewPageItem, CanBeMadeOfAnExistingObject) {
    const NewCommand command = Request(kSplineItemBoss, layer.uid);
    UID preset;
    InOneStep([&] { preset = database->NewUID(kSplineItemBoss); });
    // The preset has to follow Request, because Set puts the preset UID back to invalid.
    DataOf(command)->SetPresetUID(preset);
    EXPECT_EQ(command.ProcessForItems(), UIDList(database, preset));
    ExpectNoChange([&] { EXPECT_EQ(command.Process(), kSuccess) << "a finished command does nothing"; });
}

TEST_F(NewPageItem, WhatCannotBeMadeFailsAndLeavesNothing) {
    const NewCommand deadPreset = Request(kSplineItemBoss);
    DataOf(deadPreset)->SetPresetUID(UID(99999));
    // Each row spoils one thing. The first command never had Set called, so its data names no
    // database; the last takes its parent from the workspace, which is no part of the page item
    // tree.
    const std::pair<const char*, NewCommand> cases[]{
        {"no database", NewCommand(kNewPageItemCmdBoss)},
        {"an unknown class", Request("Unknown"_class)},
        {"a dead preset UID", deadPreset},
        {"a parent outside the hierarchy", Request(kSplineItemBoss, workspace.uid)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.first);
        ExpectNoChange([&] { EXPECT_EQ(each.second.Process(), kFailure); });
    }
}

TEST_F(NewPageItem, RespondersSeeItBeforeItHasAParentAndMayRefuseIt) {
    constexpr ErrorCode kRefusal = 4711;
    const NewCommand command = Request(kImageItemBoss, layer.uid, Points{{0, 0}, {8, 6}});
    // Runs while the command is still being processed: the bounds are already in place, the parent
    // is not. Setting the global error code is the refusal, and Process must return that very code
    // instead of a general kFailure.
    onNewItem = [&](const INewPISignalData& signal) {
        EXPECT_EQ(signal.GetCommand(), command.Get().get());
        EXPECT_EQ(Bounds(signal.GetPageItem()), (VoRect{0, 0, 8, 6}));
        EXPECT_FALSE(Parent(signal.GetPageItem()));
        ErrorUtils::VoSetGlobalErrorCode(kRefusal);
    };
    ExpectNoChange([&] {
        // The children are checked while this sequence is still open, so the refused item must be
        // gone before the larger step ends.
        const CmdUtils::SequenceContext largerStep;
        EXPECT_EQ(command.Process(), kRefusal);
        EXPECT_THAT(Children(layer), IsEmpty());
    });
}

TEST_F(NewPageItem, GetsTheAdornmentsOfItsKind) {
    // Searches both lists, since the table below mixes drawn adornments with handle adornments.
    const auto has = [](const UIDRef& item, ClassID adornment) {
        const auto list = Query<IPageItemAdornmentList>(item);
        return list->HasAdornment(adornment, AdornmentDrawOrder::kAll) ||
               list->HasHandleAdornment(adornment, HandleDrawOrder::kAll);
    };
    const UIDRef frame = Make(kSplineItemBoss);
    const UIDRef group = Make(kGroupItemBoss);
    const UIDRef guide = Make(kGuideBoss);
    const UIDRef image = Make(kImageItemBoss);
    // Switched on after four items exist. Items made earlier do not gain the adornment, so frame
    // and newerFrame differ in the generative row alone.
    FeatureFlagStatus::SetGenerativeAltTextEnabled(true);
    const UIDRef newerFrame = Make(kSplineItemBoss);

    const UIDList frames{frame, newerFrame};
    const UIDList framesAndGroups{frame, group, newerFrame};
    const std::pair<ClassID, UIDList> owners[]{
        {kGraphicFrameEdgeAdornmentBoss, frames},        {kAltTextBadgeAdornmentBoss, frames},
        {kContentGrabberAdornmentBoss, frames},          {kDeferredAnchoredObjectAdornmentBoss, frames},
        {kFrameConstraintHandleAdornmentBoss, frames},   {kFrameToolHandleAdornmentBoss, frames},
        {kFrameActionHandleAdornmentBoss, frames},       {kLockBadgeAdornmentBoss, framesAndGroups},
        {kAnchorHandleAdornmentBoss, framesAndGroups},   {kLinkBadgeAdornmentBoss, framesAndGroups},
        {kGenerativeAltTextAdornmentBoss, {newerFrame}}, {kGuideHandleAdornmentBoss, {guide}},
    };
    // Each row is compared with all owners in this order, so a missing adornment and a surplus one
    // both fail. The image is in no row and must have none of them.
    const UIDList all{frame, group, guide, image, newerFrame};
    for (const auto& row : owners) {
        EXPECT_EQ(all.Where([&](const UIDRef& item) { return has(item, row.first); }), row.second) << row.first.Get();
    }
}

TEST_F(NewPageItem, TheSignalReportsAMissingItemAndKeepsIt) {
    const auto signal = CreateObject<INewPISignalData>(kNewPISignalBoss);
    // A valid item goes in first, so the last check shows that the invalid one replaced it and was
    // not just ignored.
    signal->Set(nullptr, layer);
    signal->Set(nullptr, {database, kInvalidUID});
    ExpectAssertion("NewPISignalData::Set(): invalid page item uidref");
    EXPECT_EQ(signal->GetPageItem().uid, kInvalidUID);
}

using NewPageItemData = NewItemFixture;

TEST_F(NewPageItemData, SetKeepsWhatItIsNotGivenButStopsUsingIt) {
    const auto data = DataOf(Request(kGroupItemBoss, GraphicAttrMode::kGraphicFrame, layer.uid, Points{{1, 2}}));
    EXPECT_TRUE(data->HasParent() && data->HasPoints() && data->HasGraphicAttributes());
    data->SetPresetUID(spread.uid);
    data->SetItemOptionFlag(false);
    data->SetStylePolicy(StylePolicy::kThroughFacade);

    // Naming only the database and the class turns the Has answers false while the old parent and
    // points stay readable. A caller must therefore ask HasParent before relying on GetParent.
    data->Set(database, kSplineItemBoss);
    EXPECT_FALSE(data->HasParent() || data->HasPoints() || data->HasGraphicAttributes());
    EXPECT_EQ(data->GetPresetUID(), kInvalidUID);
    EXPECT_EQ(data->GetParent(), layer.uid);
    EXPECT_EQ(data->GetPoints(), (Points{{1, 2}}));
    EXPECT_FALSE(data->GetItemOptionFlag());
    EXPECT_EQ(data->GetStylePolicy(), StylePolicy::kThroughFacade);

    // The kept parent is still compared with the new one: layer differs from spread, so this
    // asserts, and yet the new parent is stored.
    data->Set(database, kSplineItemBoss, spread.uid);
    ExpectAssertion("fParent == kInvalidUID || fParent == parent");
    EXPECT_EQ(data->GetParent(), spread.uid);
}

TEST_F(NewPageItemData, TheItemOptionIsOffUnderAnInlineParent) {
    EXPECT_TRUE(DataOf(Request(kSplineItemBoss, layer.uid))->GetItemOptionFlag());
    const UIDRef anchored = Anchor(Frame({0, 0, 9, 9}), TextFrame({0, 0, 90, 90}));
    EXPECT_FALSE(DataOf(Request(kSplineItemBoss, anchored.uid))->GetItemOptionFlag());
}

}  // namespace
