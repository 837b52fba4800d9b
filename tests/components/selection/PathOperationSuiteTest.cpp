#include "host/document/DocumentIDs.h"
#include "host/geometry/IPathGeometry.h"
#include "host/paths/IDocumentPathAction.h"
#include "host/text/ITextOnPathData.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/paths/IPathUtils.h"
#include "pageitems/selection/IPathOperationSuite.h"
#include "pageitems/state/IPageItemLockFacade.h"
#include "session/SessionFacilities.h"
#include "support/GeometryMatchers.h"
#include "support/SelectionFixture.h"

using testing::ElementsAre;

namespace {

struct WordsOnPath : CVoUnknown<ITextOnPathData> {
    using CVoUnknown::CVoUnknown;
    UID GetTextOnPathUID() const override { return GetUID(this); }
    void FollowRedefinedScaling(IScaleObject::ScaleContext*) override {}
    void AddOversetBox(IGraphicsPort&, const IViewPort&) const override {}
    void AddOversetMark(IGraphicsPort&, const IViewPort&) const override {}
};

struct OfferedAction : CVoUnknown<IDocumentPathAction> {
    using CVoUnknown::CVoUnknown;
    uint32_t GetActionState() const override { return state; }
    UIDList GetItemList() const override { return items; }

    uint32_t state = 0;
    UIDList items;
    ErrorCode result = kSuccess;
};

struct ActionRunner : CVoUnknown<IDocumentPathActionUtils> {
    using CVoUnknown::CVoUnknown;
    ErrorCode Apply(const UIDRef& document, const IVoUnknown*, const Options&) override {
        return Query<OfferedAction>(document)->result;
    }
};

DEFINE_HOST_IMPLEMENTATION(WordsOnPath);
DEFINE_HOST_IMPLEMENTATION(OfferedAction);
DEFINE_HOST_IMPLEMENTATION(ActionRunner);

const BossTable kBosses{
    Boss("PathWithWords"_class, kSplineItemBoss, {{IID_ITEXTONPATHDATA, "WordsOnPath"_impl}}),
    AddTo(kDocumentBoss, {{IID_IDOCUMENTPATHACTION, "OfferedAction"_impl}}),
    AddTo(kUtilsBoss, {{IID_IDOCUMENTPATHACTIONUTILS, "ActionRunner"_impl}}),
};

class PathOperationSuite : public SelectionFixture {
protected:
    static std::vector<VoPathPoint> PointsOf(const UIDRef& item, int32_t path) {
        const auto points = Query<IPathGeometry>(item)->GetPathPoints(path);
        return {points.begin(), points.end()};
    }

    const UIDRef back = Rectangle({0, 0, 20, 10});
    const UIDRef front = Rectangle({10, 0, 30, 10});
    const InterfacePtr<IPathOperationSuite> suite = LayoutSuite<IPathOperationSuite>();
};

TEST_F(PathOperationSuite, StackingOrderDecidesWhichItemTakesTheResult) {
    using Operations = IPathOperationSuite;
    struct Case {
        ErrorCode (Operations::*action)();
        const char* name;
        UIDRef survivor;
        VoRect bounds;
        int32_t paths = 1;
    };
    for (const auto& [action, name, survivor, bounds, paths] :
         {Case{&Operations::IntersectPaths, "Intersect Path", back, {10, 0, 20, 10}},
          Case{&Operations::UnionPaths, "Union Path", back, {0, 0, 30, 10}},
          Case{&Operations::SubtractPaths, "Difference Path", front, {20, 0, 30, 10}},
          Case{&Operations::ReverseSubtractPaths, "Reverse Difference Path", back, {0, 0, 10, 10}},
          Case{&Operations::ExcludeOverlapPaths, "Exclusively Or Path", back, {0, 0, 30, 10}, 2}}) {
        SCOPED_TRACE(name);
        Select({front, back});
        EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ((*suite.*action)(), kSuccess); }), VoString(name));
        EXPECT_EQ(Selected(), UIDList(survivor));
        EXPECT_TRUE(Suite<IPathSelection>()->IsFullySelected(survivor));
        EXPECT_THAT(Bounds(survivor), Near(bounds));
        EXPECT_EQ(Query<IPathGeometry>(survivor)->GetNumPaths(), paths);
        Undo();
        EXPECT_EQ(Selected(), (UIDList{front, back}));
    }
}

TEST_F(PathOperationSuite, ACompoundPathIsMadeInTheFirstSelectedAndReleasedIntoTheSelection) {
    Select({front, back});
    EXPECT_TRUE(suite->CanMakeCompoundPath());
    EXPECT_FALSE(suite->CanReleaseCompoundPath());
    ExpectUndoable([&] { EXPECT_EQ(suite->MakeCompoundPath(), kSuccess); });
    EXPECT_EQ(Selected(), UIDList(front));
    EXPECT_FALSE(suite->CanUnionPaths());
    EXPECT_TRUE(suite->CanReleaseCompoundPath());

    ExpectUndoable([&] { EXPECT_EQ(suite->ReleaseCompoundPath(), kSuccess); });
    ASSERT_EQ(Selected().Length(), 2);
    EXPECT_THAT(Bounds(Selected().Last()), Near(VoRect{0, 0, 20, 10}));
    EXPECT_EQ(Suite<IPathSelection>()->GetItemList(), Selected());
    EXPECT_EQ(Undo(), VoString("Release Compound Path"));
    EXPECT_EQ(Selected(), UIDList(front));
}

TEST_F(PathOperationSuite, AnActionThatIsNotOfferedFailsInItsCommand) {
    Select({back, Group(front)});
    EXPECT_FALSE(suite->CanUnionPaths());
    for (const auto action : {&IPathOperationSuite::UnionPaths, &IPathOperationSuite::MakeCompoundPath,
                              &IPathOperationSuite::ReleaseCompoundPath}) {
        ExpectNoChange([&] { EXPECT_EQ((*suite.*action)(), kFailure); });
        EXPECT_TRUE(Suite<IPathSelection>()->IsEmpty());
        ErrorUtils::VoSetGlobalErrorCode(kSuccess);
    }
}

TEST_F(PathOperationSuite, AFlexContainerVetoesEveryQuery) {
    const auto container = Frame({0, 0, 50, 50});
    Select({container, Rectangle({5, 5, 9, 9})});
    suite->MakeCompoundPath();
    InOneStep([&] { Query<IFlexLayoutContainerAttributes>(container)->SetEnabled(true); });
    Select({back, container, front});
    EXPECT_FALSE(suite->CanMakeCompoundPath());
    EXPECT_FALSE(suite->CanReleaseCompoundPath());
    EXPECT_FALSE(suite->CanChangeSelectedPathPoints());
}

TEST_F(PathOperationSuite, TextOnAPathStopsOnlyTheCompoundPath) {
    const auto path = NewItem("PathWithWords"_class);
    InOneStep([&] { Utils<IPathUtils>()->MakeOvalPath(Query<IPathGeometry>(path), {0, 0, 40, 40}); });
    Select({back, path});
    ExpectNoChange([&] { EXPECT_EQ(suite->MakeCompoundPath(), kFailure); });
    EXPECT_THAT(SessionFacilities::Current().alerts.shown,
                ElementsAre(VoString("This cannot be done while one of the paths carries text.")));
    EXPECT_EQ(suite->UnionPaths(), kSuccess);
}

TEST_F(PathOperationSuite, EachChosenPathIsReversedOnce) {
    Select({back, front, Rectangle({50, 50, 60, 60})});
    suite->MakeCompoundPath();
    const std::array before{PointsOf(back, 0), PointsOf(back, 1), PointsOf(back, 2)};
    const auto reversed = [&] {
        std::vector<int32_t> paths;
        for (int32_t path = 0; path < Query<IPathGeometry>(back)->GetNumPaths(); ++path) {
            if (PointsOf(back, path) != before[path]) paths.push_back(path);
        }
        return paths;
    };

    Select(back);
    ExpectUndoable([&] { EXPECT_EQ(suite->ChangeSelectedPathPoints(), kSuccess); });
    EXPECT_THAT(reversed(), ElementsAre(0, 1, 2));
    Undo();

    // The last path goes away under its selected point.
    SelectPoints(back, {PointSelector::Segment(1, 0), PointSelector::Segment(2, 0), PointSelector::Segment(1, 2)});
    InOneStep([&] { Query<IPathGeometry>(back)->RemovePath(2); });
    EXPECT_EQ(suite->ChangeSelectedPathPoints(), kSuccess);
    EXPECT_THAT(reversed(), ElementsAre(1));

    EXPECT_TRUE(suite->CanChangeSelectedPathPoints());
    Utils<Facade::IPageItemLockFacade>()->LockItems(back);
    EXPECT_FALSE(suite->CanChangeSelectedPathPoints());
    ExpectNoChange([&] { EXPECT_EQ(suite->ChangeSelectedPathPoints(), kSuccess); });
}

TEST_F(PathOperationSuite, TheDocumentsActionSaysWhatIsSelectedAfterIt) {
    const auto action = Query<OfferedAction>(document);
    action->items = front;
    struct Case {
        uint32_t state;
        ErrorCode result;
        std::vector<UID> selected;
    };
    for (const auto& [state, result, selected] :
         {Case{0, kSuccess, {back.uid}}, Case{1, kSuccess, {}}, Case{2, kSuccess, {front.uid}},
          Case{3, kSuccess, {front.uid}}, Case{3, kFailure, {back.uid}}}) {
        SCOPED_TRACE(state);
        action->state = state;
        action->result = result;
        Select(back);
        EXPECT_EQ(suite->CanApplyDocumentPathAction(), state != 0);
        EXPECT_EQ(suite->ApplyDocumentPathAction(), result);
        EXPECT_EQ(Selected().UIDs(), selected);
    }
}

}  // namespace
