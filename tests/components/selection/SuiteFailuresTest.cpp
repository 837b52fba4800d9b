// What the suites answer when a command fails, or the host gives them less than they need.

#include "host/objectmodel/ISession.h"
#include "host/selection/IConcreteSelection.h"
#include "host/selection/ILayoutTarget.h"
#include "host/selection/ISelectionExtension.h"
#include "host/selection/ITextAttributeSuite.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/selection/IAlignAndDistributeSuite.h"
#include "pageitems/selection/IFrameContentSuite.h"
#include "pageitems/selection/IGeometrySuite.h"
#include "pageitems/selection/IPathOperationSuite.h"
#include "pageitems/selection/ITransformSuite.h"
#include "pageitems/state/StateIDs.h"
#include "selection/SelectionManager.h"
#include "support/SelectionFixture.h"

namespace {

const BossTable kBosses{
    Boss("BareLayoutSelection"_class, {{IID_ILAYOUTTARGET, kLayoutTargetImpl},
                                       {IID_IGEOMETRYSUITE, kGeometrySuiteLayoutCSBImpl},
                                       {IID_ITRANSFORMSUITE, kTransformSuiteLayoutCSBImpl},
                                       {IID_IPATHOPERATIONSUITE, kPathOperationSuiteLayoutCSBImpl},
                                       {IID_ITEXTATTRIBUTESUITE, kTextAttributeSuiteLayoutCSBImpl},
                                       {ExtensionIID(IID_ITEXTATTRIBUTESUITE), kTextAttributeSuiteLayoutCSBExtImpl}}),
    Boss("ExtensionWithoutSuite"_class, {{ExtensionIID(IID_IFRAMECONTENTSUITE), kFrameContentSuiteLayoutCSBExtImpl}}),
    Boss("BareTextSelection"_class,
         {{IID_IGEOMETRYSUITE, kGeometrySuiteTextCSBImpl}, {IID_IFRAMECONTENTSUITE, kFrameContentSuiteTextCSBImpl}}),
};

class SuiteFailures : public SelectionFixture {
protected:
    static constexpr auto kPasteboard = Transform::CoordinateSpace::Pasteboard();

    /// Once a step has failed, every further command in it answers that error.
    void ExpectPassesErrorOn(const std::function<ErrorCode()>& action) {
        ExpectNoChange([&] {
            const CmdUtils::SequenceContext step;
            ErrorUtils::VoSetGlobalErrorCode(kTooLargeError);
            EXPECT_EQ(action(), kTooLargeError);
        });
    }

    const UIDRef frame = Frame({0, 0, 10, 10});
    const InterfacePtr<ILayoutTarget> bare = CreateObject<ILayoutTarget>("BareLayoutSelection"_class);
};

TEST_F(SuiteFailures, TheErrorOfACommandIsReturned) {
    Select(frame);
    ASSERT_EQ(Suite<IFrameContentSuite>()->SetFrameFittingOptions({.fittingType = FittingType::kFillProportionally}),
              kSuccess);
    ExpectPassesErrorOn([&] { return Suite<IFrameContentSuite>()->ClearFrameFittingOptions(); });
    ExpectPassesErrorOn([&] { return Suite<IPathOperationSuite>()->ChangeSelectedPathPoints(); });
    ExpectPassesErrorOn([&] { return Suite<IAlignAndDistributeSuite>()->ToggleKeyObject(frame); });
}

TEST_F(SuiteFailures, WithoutAPathSelectionWholeItemsAreTransformed) {
    bare->SetItems(frame);
    const auto move = Transform::TransformValue::TranslateBy({5, 0});
    EXPECT_EQ(Query<ITransformSuite>(bare)->TransformSelectionNoCopy(kPasteboard, {}, move), kSuccess);
    ExpectAssertion("pathPointsTarget");
    EXPECT_EQ(Bounds(frame), VoRect(5, 0, 15, 10));
}

TEST_F(SuiteFailures, CopiesThatCannotBeSelectedAreTakenBackAndTheOriginalsStay) {
    bare->SetItems(frame);
    const auto suite = Query<IGeometrySuite>(bare);
    ExpectNoChange([&] {
        EXPECT_EQ(suite->Resize(Geometry::BoundsKind::kPath, {}, {.provided_x = 2, .provided_y = 2}, ActOn::kCopies),
                  kFailure);
    });
    EXPECT_EQ(suite->GetDefaultCoordinateSpace(), kPasteboard);
    ExpectAssertion("csb");
}

TEST_F(SuiteFailures, AnExtensionReportsAMissingSuiteAndHearsNothing) {
    const auto extension =
        CreateObject<ISelectionExtension>("ExtensionWithoutSuite"_class, ExtensionIID(IID_IFRAMECONTENTSUITE));
    EXPECT_TRUE(extension->CreateObservedProtocolList().empty());
    ExpectAssertion("nil suite in selection extention template.");
    extension->Startup();
    ExpectAssertion("nil suite");

    // A message finds the suite through the selection given, where another kind of selection has another suite.
    const auto ofItems =
        Query<ISelectionExtension>(LayoutSuite<IFrameContentSuite>(), ExtensionIID(IID_IFRAMECONTENTSUITE));
    ofItems->HandleSuiteMessage(kSelectionItemsChange, *LayoutSuite<IConcreteSelection>());
    SelectText(AddText(frame));
    ofItems->HandleSuiteMessage(kSelectionItemsChange, *Suite<IConcreteSelection>());
    ExpectAssertion("nil suite");

    SuiteBroadcast broadcast;
    extension->SelectionChanged(&broadcast, kSelectionItemsChange);
    extension->SelectionAttributeChanged(&broadcast, kSelectionItemsChange, {});
    extension->Shutdown();
    EXPECT_TRUE(broadcast.empty());
}

TEST_F(SuiteFailures, TheDocumentsPathActionNeedsADocument) {
    const auto suite = Query<IPathOperationSuite>(bare);
    EXPECT_EQ(suite->ApplyDocumentPathAction(), kFailure);
    bare->Initialize(GetDataBase(QuerySessionPreferences<IWorkspace>()));
    EXPECT_FALSE(suite->CanApplyDocumentPathAction());
    EXPECT_EQ(suite->ApplyDocumentPathAction(), kFailure);
}

TEST_F(SuiteFailures, WithoutATextCacheALockConcernsNobody) {
    const NewCommand lock(kSetItemLockDataCmdBoss, StoryOf(AddText(frame)));
    SuiteBroadcast broadcast;
    Query<ISelectionExtension>(bare, ExtensionIID(IID_ITEXTATTRIBUTESUITE))
        ->SelectionAttributeChanged(&broadcast, kSelectionItemsChange,
                                    {kSetItemLockDataCmdBoss, IID_IITEMLOCK_CHANGE, lock.Get()});
    ExpectAssertion("layoutTextCache != nil");
    EXPECT_TRUE(broadcast.empty());
}

TEST_F(SuiteFailures, WithoutATextTargetThereIsNoFrame) {
    const auto suite = CreateObject<IGeometrySuite>("BareTextSelection"_class);
    EXPECT_EQ(suite->CountItems(), 0);
    ExpectAssertion("textTarget");
    EXPECT_FALSE(Query<IFrameContentSuite>(suite)->CanFitFrameToContent());
}

TEST_F(SuiteFailures, AStoryWithoutFramesHasNothingToFitOrTransform) {
    CmdUtils::AbortableSequence step;
    SelectionManager::Current().SelectText({{database, database->NewUID(kStoryBoss)}, 0, 0});
    EXPECT_FALSE(Suite<IFrameContentSuite>()->CanFitFrameToContent());
    EXPECT_EQ(Suite<IFrameContentSuite>()->FitFrameToContent(), kSuccess);
    EXPECT_EQ(Suite<ITransformSuite>()->ClearTransformations(kPasteboard), kSuccess);
    ExpectAssertion("GoodFrame");
    step.Abort();
}

}  // namespace
