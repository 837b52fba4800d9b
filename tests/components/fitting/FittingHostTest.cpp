#include "FittingFixture.h"
#include "database/IChangeWatcher.h"
#include "host/document/IItemChangeTracker.h"
#include "host/geometry/IGraphicBounds.h"
#include "host/placing/IManagedContentUtils.h"
#include "host/text/ITableUtils.h"
#include "objectmodel/HostImplementation.h"

namespace {

using Facade::IFrameContentFacade;
using testing::ElementsAre;

constexpr ErrorCode kSabotageError = 4711;

/// What the optional parts of the host below are to do, and what they have heard.
struct OptionalHost {
    int changesUntilFailure = 0;  ///< 0 for never.
    UIDRef managed;
    std::vector<std::pair<std::string, UIDRef>> heard;
} host;

class FittingSaboteur final : public CVoUnknown<IChangeWatcher> {
public:
    using CVoUnknown::CVoUnknown;

    void WillChange(VoControllingUnknown&, VoIID) override {
        // The counter stays at 0 once it has fired, so each failure must be armed anew: 1 fails
        // the very next change, 3 lets two pass and fails the third.
        if (host.changesUntilFailure > 0 && --host.changesUntilFailure == 0) ErrorUtils::PassOn(kSabotageError);
    }
};

class FittingTracker final : public CVoUnknown<IItemChangeTracker> {
public:
    using CVoUnknown::CVoUnknown;

    void ItemWillChange(const IHierarchy& item, ClassID change) override {
        const char* heard = change == kItemFittingChange              ? "tracker"
                            : change == kFrameTransformRemovedChange  ? "frame transform removed"
                            : change == kFrameTransformRestoredChange ? "frame transform restored"
                                                                      : nullptr;
        EXPECT_TRUE(heard) << change.Get();
        // The expectation above does not end the method, and a std::string must not be built from
        // a null pointer, so an unknown change is entered under an empty name.
        host.heard.emplace_back(heard ? heard : "", GetUIDRef(&item));
    }
};

class FittingTables final : public CVoUnknown<ITableUtils> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode CheckCellContent(const UIDRef&) const override { return kSuccess; }
    void PrepareForFitting(const UIDList& frames) const override {
        // Entries go into the same list as the tracker's, which lets a test check the order
        // between the two.
        for (const UIDRef frame : frames) host.heard.emplace_back("tables", frame);
    }
    ScriptList GetCellObjects(const UIDRef&, const RequestContext&) const override { return {}; }
};

class FittingWorkflow final : public CVoUnknown<IManagedContentUtils> {
public:
    using CVoUnknown::CVoUnknown;

    bool IsManaged(const UIDRef& item) const override { return item == host.managed; }
    bool IsManagedLocation(const VoString&) const override { return false; }
};

// The names of the four classes above must match those in the DEFINE_HOST_IMPLEMENTATION lines at
// the end, so rename both together.
const BossTable kTestBosses{
    ServiceBoss("FittingSaboteur"_class, {kChangeWatcherService}, {{IID_ICHANGEWATCHER, "FittingSaboteur"_impl}}),
    AddTo(kDocumentBoss, {{IID_IITEMCHANGETRACKER, "FittingTracker"_impl}}),
    AddTo(kUtilsBoss, {{IID_ITABLEUTILS, "FittingTables"_impl},
                       {IID_IMANAGEDCONTENTUTILS, "FittingWorkflow"_impl},
                       {IID_IWORKFLOWUTILS, "Marker"_impl}}),
    Boss("FittingTestMovie"_class, kImageItemBoss,
         {{IID_IMEDIACONTENT, "Marker"_impl}, {IID_IPLACEDGRAPHIC, ImplementationID()}}),
};

class FittingHost : public FittingFixture {
protected:
    // A counter left armed would fail changes in the next test, and managed would still name an
    // item of this one.
    ~FittingHost() override { host = {}; }

    // Must stay declared before frame, since members are initialised in this order and frame is
    // found through the image.
    const UIDRef image = Image();
    const UIDRef frame = Parent(image);
};

TEST_F(FittingHost, NothingIsFittedWhenTheOptionsCannotBeStored) {
    for (const auto action : {&IFrameContentFacade::FitContentToFrame, &IFrameContentFacade::FitContentProportionally,
                              &IFrameContentFacade::FillFrameProportionally, &IFrameContentFacade::FitFrameToContent}) {
        // Each failure uses the counter up, so every round arms it again. It hits the first change
        // of the action, before any content or frame has been altered.
        host.changesUntilFailure = 1;
        ExpectNoChange([&] { EXPECT_EQ((*facade.*action)(image), kSabotageError); });
    }
}

TEST_F(FittingHost, AClearThatFailsHalfwayIsTakenBackEvenInsideALongerStep) {
    const Options options{kTopRight, {1, 2, 3, 4}, kFit, AutoFit::kOn};
    Store(frame, options);
    CmdUtils::SequenceContext step;
    // Set only after Store, whose own changes would otherwise be counted. Two changes of the clear
    // go through and must be taken back when the third fails.
    host.changesUntilFailure = 3;
    EXPECT_EQ(facade->ClearFrameFittingOptions(frame), kSabotageError);
    // Read while step is still open, so the restoring is the work of the clear itself and not of
    // the enclosing sequence ending.
    EXPECT_EQ(Stored(frame), options);
}

TEST_F(FittingHost, TheTrackerHearsOfEachCommandButCenteringAndTheTablesOfEachFit) {
    const std::pair<std::string, UIDRef> tracker{"tracker", frame}, tables{"tables", frame};
    // Drops whatever was noted while the fixture built its items.
    host.heard.clear();
    ASSERT_EQ(facade->CenterContent(image), kSuccess);
    EXPECT_THAT(host.heard, testing::IsEmpty());

    // Storing, and then scaling, aligning and storing again.
    ASSERT_EQ(facade->FillFrameProportionally(image), kSuccess);
    // The first tracker entry is the storing of the new options; the tables are told before any
    // scaling, and the last three entries are the scaling, the aligning and the second storing.
    EXPECT_THAT(host.heard, ElementsAre(tracker, tables, tracker, tracker, tracker));
}

TEST_F(FittingHost, AFrameThatAWorkflowManagesKeepsItsContentType) {
    const UIDRef shape = Rectangle(kFrame);
    EXPECT_TRUE(facade->CanSetContentTypeText(shape));
    host.managed = shape;
    // Both answers have to be false once the shape is managed; the first was true just before.
    EXPECT_FALSE(facade->CanSetContentTypeText(shape) || utils->HasUnassignedFrames(shape));
    // Converting a managed frame counts as success although it does nothing.
    ExpectNoChange([&] { EXPECT_EQ(facade->ConvertToGraphic(shape), kSuccess); });
}

TEST_F(FittingHost, MediaKeepTheirOptionsOnTheirFrame) {
    const UIDRef movie = NewItem("FittingTestMovie"_class, Frame(kFrame));
    InOneStep([&] { Query<IGraphicBounds>(movie)->SetBounds(kImage); });
    const Options options{kTopRight, {}, kFit};
    EXPECT_EQ(facade->SetFrameFittingOptions(movie, options, true), kSuccess);
    EXPECT_EQ(Stored(Parent(movie)), options);
    // Asked about the movie itself, the facade answers with what lies on its frame.
    EXPECT_EQ(Stored(movie), options);
    // Scaled by 1.25 the movie is 50 by 100, and the top right point puts it between 250 and 300.
    EXPECT_THAT(Bounds(movie), Near(VoRect{250, 100, 300, 200}));
}

}  // namespace

DEFINE_HOST_IMPLEMENTATION(FittingSaboteur);
DEFINE_HOST_IMPLEMENTATION(FittingTracker);
DEFINE_HOST_IMPLEMENTATION(FittingTables);
DEFINE_HOST_IMPLEMENTATION(FittingWorkflow);
