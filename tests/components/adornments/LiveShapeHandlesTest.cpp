#include "drawing/RecordingPort.h"
#include "host/drawing/IAdornmentHandleShape.h"
#include "host/drawing/Tools.h"
#include "host/geometry/IGeometry.h"
#include "host/objectmodel/Services.h"
#include "host/selection/IConcreteSelection.h"
#include "host/selection/ILayoutTarget.h"
#include "host/selection/ISelectionHitUtils.h"
#include "host/session/SessionState.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/adornments/IPageItemAdornmentList.h"
#include "paths/LiveShapeRecorder.h"
#include "support/DocumentFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr ClassID kOtherToolBoss = "OtherTool"_class;

struct Toolbox : CVoUnknown<IToolUtils> {
    using CVoUnknown::CVoUnknown;
    InterfacePtr<IVoUnknown> QueryActiveTool(ClassID) const override { return QueryTool(active); }
    // The live shape tool is one lasting boss, so tool data set by a test is what the handle code
    // reads. Other tools are created anew on each query.
    InterfacePtr<IVoUnknown> QueryTool(ClassID tool) const override {
        return tool == kLiveShapeToolBoss ? liveShapeTool : CreateBoss(tool);
    }
    ClassID active = kLiveShapeToolBoss;
    InterfacePtr<IVoUnknown> liveShapeTool = CreateBoss(kLiveShapeToolBoss);
};

struct ToolData : CVoUnknown<ILiveShapeToolData> {
    using CVoUnknown::CVoUnknown;
    bool IsInEditMode() const override { return isEditing; }
    Pointer GetLastPointer() const override { return pointer; }
    void SetLastPointer(Pointer last) override { pointer = last; }
    void SetHoveredHandle(int32_t id) override { handle = id; }
    void SetDraggedHandle(const UIDList& dragged, int32_t id) override { items = dragged, handle = id; }
    bool isEditing = false;
    Pointer pointer = Pointer::kOther;
    int32_t handle = 0;
    UIDList items;
};

struct Tracker : CVoUnknown<ITracker> {
    using CVoUnknown::CVoUnknown;
    // Notes just whether a registry of successors was passed, which is how the two kinds of
    // tracker differ.
    void Init(IVoUnknown*, ITrackerRegistry* successors) override { mayHandOver = successors != nullptr; }
    bool mayHandOver = false;
};

struct Trackers : CVoUnknown<ITrackerRegistry> {
    using CVoUnknown::CVoUnknown;
    InterfacePtr<ITracker> QueryTracker(ClassID, ClassID tracker) const override {
        return CreateObject<ITracker>(tracker);
    }
};

struct MainHandlePreference : CVoUnknown<ILiveShapePrefs> {
    using CVoUnknown::CVoUnknown;
    bool ShowsMainHandle() const override { return shows; }
    bool shows = true;
};

// Treats an item as too small when the horizontal scale is below 1, so a test controls this
// through the port's transform.
struct TooSmallWhenZoomedOut : CVoUnknown<ISelectionHitUtils> {
    using CVoUnknown::CVoUnknown;
    bool IsTooSmallForHandles(const IShape*, const VoMatrix& toDevice) const override {
        return toDevice.GetXScale() < 1;
    }
    InterfacePtr<IGeometry> QueryNextHitItem(const Click&, const IGeometry*) const override { return nullptr; }
    bool TestItemGeometry(const IGeometry&) const override { return false; }
    void NoteItemsLaidOut(IVoUnknown&, const UIDList&) override {}
};

DEFINE_HOST_IMPLEMENTATION(MainHandlePreference);
DEFINE_HOST_IMPLEMENTATION(TooSmallWhenZoomedOut);
DEFINE_HOST_IMPLEMENTATION(Toolbox);
DEFINE_HOST_IMPLEMENTATION(ToolData);
DEFINE_HOST_IMPLEMENTATION(Tracker);
DEFINE_HOST_IMPLEMENTATION(Trackers);

// The tracker classes descend from the live shape tool class, so a tracker has tool data of its
// own to receive the items and the handle.
const BossTable kBosses{
    AddTo(kUtilsBoss, {{IID_ITOOLUTILS, "Toolbox"_impl}, {IID_ISELECTIONHITUTILS, "TooSmallWhenZoomedOut"_impl}}),
    AddTo(kSessionWorkspaceBoss, {{IID_ILIVESHAPEPREFS, "MainHandlePreference"_impl}}),
    AddTo(kSessionBoss, {{IID_ITRACKERREGISTRY, "Trackers"_impl}}),
    Boss(kLiveShapeToolBoss, {{IID_ILIVESHAPETOOLDATA, "ToolData"_impl}}),
    Boss(kDirectSelectionToolBoss, {}),
    Boss(kHandToolBoss, {}),
    Boss(kOtherToolBoss, {}),
    Boss(kMainHandleTrackerBoss, kLiveShapeToolBoss, {{IID_ITRACKER, "Tracker"_impl}}),
    Boss(kModeHandleTrackerBoss, kMainHandleTrackerBoss, {}),
};

class LiveShapeHandles : public DocumentFixture {
protected:
    // Lets a plain rectangle path count as a live shape.
    LiveShapeHandles() { shapes.takesPathsForLive = true; }

    /// How many handles of either kind were drawn with `tool` in use.
    std::size_t DrawWith(ClassID tool, const UIDList& selected) {
        // The records of the previous drawing are cleared, so the result counts this one alone.
        // Remembered tool data is left as it is.
        toolbox.active = tool;
        shapes.drawnMainHandles.clear();
        shapes.drawnModeHandles.clear();
        const auto selection = CreateObject<IConcreteSelection>(kLayoutSelectionBoss);
        Query<ILayoutTarget>(selection)->SetItems(UIDList(database, selected.UIDs()));
        adornment->DrawAdornmentHandleShape(item.FindBoss(), HandleDrawOrder::kAfterHandles, graphics, selection,
                                            DrawFlags::kNone);
        return shapes.drawnMainHandles.size() + shapes.drawnModeHandles.size();
    }

    /// The ID of the handle at a point, or 0.
    int32_t Hit(VoPoint point, bool skipMainHandle = false) {
        const VoRect area = VoRect::Spanning(point, point + VoPoint{0.1, 0.1});
        const auto hit =
            adornment->HitTest(item.FindBoss(), HandleDrawOrder::kAfterHandles, graphics, area, skipMainHandle);
        if (!hit) return 0;
        // Compares the whole record, so kind and class are checked as well as the ID.
        EXPECT_EQ(hit, Handle(hit->id));
        return hit->id;
    }

    static HandleRecord Handle(int32_t id) {
        return {HandleKind::kAdornment, id, 1, kLiveShapeModeHandleAdornmentBoss};
    }

    const UIDRef item = Rectangle({0, 0, 100, 60});
    LiveShapeRecorder& shapes = LiveShapeRecorder::Current();
    Toolbox& toolbox = static_cast<Toolbox&>(*Utils<IToolUtils>());
    // Refers into the boss that the toolbox keeps alive, so it has to be initialised after the
    // toolbox.
    ToolData& toolData = *Query<ToolData>(toolbox.liveShapeTool);
    InterfacePtr<RecordingPort> port = RecordingPort::Create();
    GraphicsData graphics = port->Graphics();
    InterfacePtr<IAdornmentHandleShape> adornment =
        CreateObject<IAdornmentHandleShape>(kLiveShapeModeHandleAdornmentBoss);
};

TEST_F(LiveShapeHandles, AreListedForEveryItemWhileTheSessionRuns) {
    const auto list = QuerySession<IPageItemAdornmentList>(IID_IGLOBALADORNMENTLIST);
    // The session's global list holds these handles, so no item has to carry them in a list of its
    // own.
    EXPECT_EQ(list->GetHandleAdornmentCount(), 3);
    EXPECT_TRUE(list->HasHandleAdornment(kLiveShapeModeHandleAdornmentBoss, HandleDrawOrder::kAfterHandles));

    const auto service = CreateObject<IStartupShutdownService>(kGlobalAdornmentStartupShutdownBoss);
    service->Shutdown();
    EXPECT_EQ(list->GetHandleAdornmentCount(), 0);
    service->Startup();
}

TEST_F(LiveShapeHandles, ShowOnOneSelectedLiveShape) {
    // Two selected items show nothing, even though each could be a live shape.
    EXPECT_EQ(DrawWith(kLiveShapeToolBoss, {item, Oval({0, 0, 9, 9})}), 0);
    DrawWith(kLiveShapeToolBoss, item);
    ASSERT_THAT(shapes.drawnMainHandles, SizeIs(1));
    EXPECT_EQ(shapes.drawnMainHandles[0].size, 7);

    // Edit mode swaps the main handle for the mode handles; the two kinds aren't shown together.
    toolData.isEditing = true;
    DrawWith(kLiveShapeToolBoss, item);
    EXPECT_THAT(shapes.drawnModeHandles, SizeIs(1));
    EXPECT_THAT(shapes.drawnMainHandles, IsEmpty());

    shapes.takesPathsForLive = false;
    EXPECT_EQ(DrawWith(kLiveShapeToolBoss, item), 0);
}

TEST_F(LiveShapeHandles, TheHandToolLeavesThemAsTheToolBeforeHadThem) {
    toolData.isEditing = true;
    // Nothing is drawn without live corners, but the direct selection pointer is still remembered.
    // The hand tool then draws the main handle as selected once the corners exist, and edit mode
    // has no say in that.
    EXPECT_EQ(DrawWith(kDirectSelectionToolBoss, item), 0);
    shapes.hasLiveCorners = true;
    DrawWith(kHandToolBoss, item);
    ASSERT_THAT(shapes.drawnMainHandles, SizeIs(1));
    EXPECT_TRUE(shapes.drawnMainHandles[0].isSelected);

    // Another tool overwrites the remembered pointer, and the hand tool then shows nothing.
    EXPECT_EQ(DrawWith(kOtherToolBoss, item), 0);
    EXPECT_EQ(DrawWith(kHandToolBoss, item), 0);

    ASSERT_EQ(DrawWith(kDirectSelectionToolBoss, item), 1);
    // Having no tool also replaces the pointer. The line before it draws a handle, so the 0 that
    // follows for the hand tool can't be left over from earlier.
    EXPECT_EQ(DrawWith(kInvalidClass, item), 0) << "no tool in use";
    EXPECT_EQ(DrawWith(kHandToolBoss, item), 0);
}

TEST_F(LiveShapeHandles, AreHitByToolAndMode) {
    // The main handle sits halfway down the right edge of the 100 by 60 item, at (100, 30).
    EXPECT_EQ(Hit({100, 30}), 201);
    EXPECT_EQ(Hit({100, 30}, true), 0);
    EXPECT_EQ(Hit({0, 0}), 0);

    toolData.isEditing = true;
    // Edit mode gives the four corners 202 to 205 and takes the main handle away. A braced list is
    // evaluated from left to right, so the corner at (100, 60) is hit last and stays as the
    // hovered handle.
    EXPECT_THAT((std::vector{Hit({100, 30}), Hit({0, 0}), Hit({0, 60}), Hit({100, 0}), Hit({100, 60})}),
                ElementsAre(0, 202, 203, 204, 205));
    EXPECT_EQ(toolData.handle, 205);

    toolbox.active = kDirectSelectionToolBoss;
    // The same point reports 200 with the direct selection tool, although edit mode is still on.
    EXPECT_EQ(Hit({100, 30}), 200);
    toolbox.active = kHandToolBoss;
    EXPECT_EQ(Hit({100, 30}), 0);

    toolbox.active = kLiveShapeToolBoss;
    // The document has no geometry to place handles on, so the result is empty and an assertion is
    // raised.
    EXPECT_FALSE(
        adornment->HitTest(document.FindBoss(), HandleDrawOrder::kAfterHandles, graphics, {0, 0, 9, 9}, false));
    ExpectAssertion("iPageItemGeometry");
}

TEST_F(LiveShapeHandles, ThePreferenceHidesTheMainOneAndASmallItemHasNone) {
    // The preference governs drawing and hitting alike, but leaves the mode handles alone.
    QuerySessionPreferences<MainHandlePreference>()->shows = false;
    EXPECT_EQ(DrawWith(kLiveShapeToolBoss, item), 0);
    EXPECT_EQ(Hit({100, 30}), 0);

    toolData.isEditing = true;
    EXPECT_EQ(DrawWith(kLiveShapeToolBoss, item), 1);
    EXPECT_EQ(Hit({0, 0}), 202);

    // At a scale of 0.1 the item counts as too small, and even the mode handles go.
    port->SetTransform(VoMatrix(0.1, 0, 0, 0.1, 0, 0));
    EXPECT_EQ(DrawWith(kLiveShapeToolBoss, item), 0);
    EXPECT_EQ(Hit({0, 0}), 0);
}

TEST_F(LiveShapeHandles, GrowOnATouchScreenAndTheirHitAreaMore) {
    // A handle of size 7 centred on x = 100 ends at 103.5, well short of this point.
    EXPECT_EQ(Hit({106.5, 30}), 0);
    QuerySession<ISessionKind>()->Set(SessionKind::kTouch);
    EXPECT_EQ(Hit({106.5, 30}), 201);
    // In a touch session the hit area ends between 106.5 and 107. The drawn size of 9 would reach
    // just 104.5, so the area is larger than the picture.
    EXPECT_EQ(Hit({107, 30}), 0);
    ASSERT_EQ(DrawWith(kLiveShapeToolBoss, item), 1);
    EXPECT_EQ(shapes.drawnMainHandles[0].size, 9);
}

TEST_F(LiveShapeHandles, OnlyTheirOwnRecordsHaveTrackersAndTips) {
    // The main handle's tracker gets a registry and may hand over to another; the mode handle's
    // gets none. Both receive the item and the ID of the handle being dragged.
    for (const auto& [id, trackerClass] : {std::pair{201, kMainHandleTrackerBoss}, {202, kModeHandleTrackerBoss}}) {
        const auto tracker = adornment->QueryTracker(item.FindBoss(), nullptr, Handle(id));
        ASSERT_EQ(GetClass(tracker), trackerClass);
        EXPECT_EQ(Query<Tracker>(tracker)->mayHandOver, id == 201);
        EXPECT_EQ(Query<ToolData>(tracker)->items, UIDList(item));
        EXPECT_EQ(Query<ToolData>(tracker)->handle, id);
        EXPECT_EQ(Query<IIntData>(adornment->QueryHandleData(Handle(id)))->Get(), id);
    }
    // A record must match in class, kind and ID. The three calls each change one of these: a
    // foreign class, an ID just past 205 and a bounds handle.
    EXPECT_FALSE(adornment->QueryTracker(item.FindBoss(), nullptr, {HandleKind::kAdornment, 201, 1, kHandToolBoss}));
    EXPECT_FALSE(adornment->QueryHandleData(Handle(206)));
    EXPECT_FALSE(adornment->QueryHandleData({HandleKind::kBounds, 201, 1, kLiveShapeModeHandleAdornmentBoss}));
}

}  // namespace
