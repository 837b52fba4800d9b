/*
 * Checks the services and suites behind styles and attributes: the signal for a new workspace, the
 * category of each attribute class, the attributes in effect on an item, the defaults on the
 * workspace, and the clock. A test responder joins the services through a boss table and reports
 * by way of a counter shared by the whole program, so the test that uses it compares differences,
 * not totals.
 */
#include "host/attributes/IGradientAttributeSuite.h"
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicAttributeSuite.h"
#include "host/document/IWorkspaceSignalData.h"
#include "host/notify/Signals.h"
#include "host/objectmodel/Services.h"
#include "host/values/GlobalTime.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/objectstyles/IObjectStyleAttrInfo.h"
#include "support/DocumentFixture.h"
#include "values/Clock.h"

namespace {

// The test has no hold on the responder object, so the count lives outside it. It also rises when
// other tests start sessions.
int workspacesAnnounced = 0;

class CountingResponder final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalMgr* signal) override {
        // The signal has to carry the session's own workspace, which is the root object of the
        // database that holds it.
        EXPECT_EQ(Query<IWorkspaceSignalData>(signal)->Get(),
                  GetRootRef(GetDataBase(QuerySessionPreferences<IWorkspace>())));
        ++workspacesAnnounced;
    }
};

DEFINE_HOST_IMPLEMENTATION(CountingResponder);

const BossTable kTestBosses{
    ServiceBoss("CountingResponder"_class, {kWorkspaceCreatedService}, {{IID_IRESPONDER, "CountingResponder"_impl}}),
};

using StyleServices = DocumentFixture;

TEST_F(StyleServices, OnlyTheSessionsWorkspaceIsAnnounced) {
    const int before = workspacesAnnounced;
    Documents::New({});
    EXPECT_EQ(workspacesAnnounced, before) << "a document comes with its own signal";
    // The old session is let go first, so that the count rises for the start of exactly one new
    // one.
    session.reset();
    session = std::make_unique<Session>(LoadedPlugIn());
    EXPECT_EQ(workspacesAnnounced, before + 1) << "once, as the session starts";
}

TEST_F(StyleServices, EveryAttributeClassTellsStylesItsCategory) {
    std::map<ClassID, CategoryID> categories;
    for (const auto& info : QueryServices<IObjectStyleAttrInfo>(kObjStylesAttrInfoService)) {
        categories[GetClass(info)] = info->GetCategory().id;
    }
    // at() throws for a class that no service reported, so a missing class fails the test instead
    // of passing as an empty category.
    EXPECT_EQ(categories.at(kFillSwatchAttrBoss), kObjStylesObfcCategory);
    EXPECT_EQ(categories.at(kStrokeWeightAttrBoss), kObjStylesObscCategory);
    EXPECT_EQ(categories.at(kCornerOption1AttrBoss), kObjStylesObccCategory);
    EXPECT_EQ(categories.at(kCornerRadius1AttrBoss), kObjStylesObccCategory2);
    EXPECT_EQ(categories.at(kFrameFittingTypeAttrBoss), kObjStylesFrameFittingCategory);
    // The class is reported like the others, but with an empty category.
    EXPECT_EQ(categories.at(kLayoutWidthAttrBoss), CategoryID()) << "no style carries it";
}

TEST_F(StyleServices, AnItemAnswersEveryAttributeInEffect) {
    const UIDRef item = Rectangle({0, 0, 10, 10});
    // The list holds the defaults too, not just what was applied to the item. The fitting type is
    // an exception and appears only once applied.
    const AttributeBossList inEffect = Query<IGraphicAttributeOwner>(item)->GetAttributes();
    EXPECT_TRUE(inEffect.ContainsAttribute(kFillTintAttrBoss)) << "a default, never applied";
    EXPECT_TRUE(inEffect.ContainsAttribute(kStrokeWeightAttrBoss));
    EXPECT_FALSE(inEffect.ContainsAttribute(kFrameFittingTypeAttrBoss)) << "absent until applied";
}

TEST_F(StyleServices, TheWorkspacesSuiteReadsAndWritesTheDefaults) {
    const auto suite = Query<IGraphicAttributeSuite>(workspace);
    EXPECT_EQ(suite->CountValues(kFillTintAttrBoss), 1);
    // The workspace has no items, so the suite changes the defaults themselves. The value is read
    // back by two ways, from the attribute owner and through the suite.
    ExpectUndoable([&] { EXPECT_EQ(suite->ChangeAttribute(0, MakeAttribute(kFillTintAttrBoss, 40.0)), kSuccess); });
    EXPECT_EQ(Query<IGraphicAttributeOwner>(workspace)->Get<VoReal>(kFillTintAttrBoss), 40.0);
    EXPECT_EQ(std::get<VoReal>(suite->QueryAttribute(kFillTintAttrBoss)->GetValue()), 40.0);
    EXPECT_EQ(Query<IGradientAttributeSuite>(workspace)->CountValues(kFillTintAttrBoss), 0) << "no gradient";
}

TEST_F(StyleServices, TheClockCanBeSet) {
    SetCurrentTime(GlobalTime{1234});
    EXPECT_EQ(GlobalTime::CurrentTime(), GlobalTime{1234});
    // An empty value ends the fixed time, and the clock goes on from the real one, which is later
    // than 1234.
    SetCurrentTime(std::nullopt);
    EXPECT_GT(GlobalTime::CurrentTime(), GlobalTime{1234});
}

}  // namespace
