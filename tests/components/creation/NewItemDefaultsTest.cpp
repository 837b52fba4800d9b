/*
 * Creates items under different attribute modes and style policies and checks which object style
 * they take, by which route, and whether the default attributes come before or after it. The
 * doubles for style manager, facade and command share the global styles object: the manager hands
 * out its UIDs, and the other two log each application there. The fixture fills it before each
 * test and empties it afterwards. The default stroke weight of 3 serves as a probe, since an item
 * without the defaults reports 0.
 */
#include "NewItemFixture.h"
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/INewItemGraphicDefaults.h"
#include "host/commands/Command.h"
#include "host/objectmodel/ISession.h"
#include "host/styles/IStyleGroupManager.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/flexlayout/IFlexLayoutUtils.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "support/ObjectStyleDoubles.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr VoReal kDefaultWeight = 3;
const std::vector kCategories{CategoryID(7), CategoryID(9)};

VoReal StrokeWeightOf(const UIDRef& item) {
    return Query<IGraphicAttributeOwner>(item)->Get<VoReal>(kStrokeWeightAttrBoss).value();
}

// The two ways a style can reach an item: the command that applies it, or the object styles
// facade.
enum class Route { kCommand, kFacade };

struct Application {
    Route route;
    UID style;
    VoReal weightThen;  ///< Tells whether the defaults came before the style.

    bool operator==(const Application&) const = default;
};

/// The object styles of these tests: four that only record how they are applied.
struct Styles {
    UID root, graphic, text, grid;
    // What an application of a style reports. A test sets it to a failure to see who gives up.
    ErrorCode result = kSuccess;
    std::vector<Application> applied;

    ErrorCode Apply(Route route, UID style, const UIDList& items) {
        // The weight is read at this moment: 3 means the defaults are already on the item, 0 means
        // they are still to come or never will.
        applied.push_back({route, style, StrokeWeightOf(items.First())});
        return ErrorUtils::PassOn(result);
    }
} styles;

class RecordingStyleManager final : public StyleManagerDouble {
public:
    using StyleManagerDouble::StyleManagerDouble;

    // The UIDs are looked up on each call, so a test can change or invalidate one after the
    // document has been made.
    UID GetRootStyleUID() override { return styles.root; }
    UID GetDefaultStyleUID() const override { return styles.graphic; }
    UID GetDefaultTextFrameStyleUID() const override { return styles.text; }
    UID GetDefaultGridStyleUID() const override { return styles.grid; }
};

class RecordingStyleCategories final : public CategoriesDouble {
public:
    explicit RecordingStyleCategories(IVoUnknown* boss) : CategoriesDouble(boss) { categories = kCategories; }
};

class RecordingStyleFacade final : public BuiltInStylesFacadeDouble {
public:
    using BuiltInStylesFacadeDouble::BuiltInStylesFacadeDouble;

    ErrorCode ApplyObjectStyle(const UIDList& items, IVoUnknown* workspace, UID style,
                               const std::vector<CategoryID>& categories, bool useRootStyle) const override {
        // The facade must be given the workspace of the items' own document and exactly the
        // categories that the style itself lists.
        EXPECT_EQ(GetDataBase(workspace), items.GetDataBase());
        EXPECT_EQ(categories, kCategories);
        EXPECT_FALSE(useRootStyle);
        return styles.Apply(Route::kFacade, style, items);
    }
};

class RecordingStyleCmd final : public Command {
public:
    using Command::Command;

private:
    // Do returns nothing, so a failure can leave here only through ErrorUtils::PassOn.
    void Do() override { styles.Apply(Route::kCommand, Data<IUIDData>().Get().uid, Items()); }
};

DEFINE_HOST_IMPLEMENTATION(RecordingStyleManager);
DEFINE_HOST_IMPLEMENTATION(RecordingStyleCategories);
DEFINE_HOST_IMPLEMENTATION(RecordingStyleFacade);
DEFINE_HOST_IMPLEMENTATION(RecordingStyleCmd);

const BossTable kTestBosses{
    WithoutNewDocumentStyles(),
    WithoutOpenedDocumentStyles(),
    AddTo(kDocumentWorkspaceBoss, {{IID_IOBJECTSTYLEGROUPMANAGER, "RecordingStyleManager"_impl}}),
    AddTo(kUtilsBoss, {{IID_IOBJECTSTYLESFACADE, "RecordingStyleFacade"_impl}}),
    CommandBoss(kApplyObjectStyleCmdBoss, "RecordingStyleCmd"_impl, {kUIDData}),
    Boss("Style"_class, {{IID_IOBJECTSTYLEINFO, kObjectStyleInfoImpl},
                         {IID_IOBJSTYLESATTRCATEGORIESLIST, "RecordingStyleCategories"_impl}}),
    Boss("StyleWithoutCategories"_class, {{IID_IOBJECTSTYLEINFO, kObjectStyleInfoImpl}}),
    Boss("StyledSpline"_class, kSplineItemBoss, {{IID_IOBJECTSTYLEUIDDATA, "StoredUIDData"_impl}}),
};

class NewItemDefaults : public NewItemFixture {
protected:
    NewItemDefaults() {
        InOneStep([&] {
            Query<INewItemGraphicDefaults>(workspace)->SetDefaults(
                {MakeAttribute(kStrokeWeightAttrBoss, kDefaultWeight)});
            // Loops over pointers so that the new UIDs are written into the shared object itself.
            for (UID* style : {&styles.root, &styles.graphic, &styles.text, &styles.grid}) {
                *style = database->NewUID("Style"_class);
            }
        });
    }
    // Otherwise the UIDs, the log and a failing result would carry over into the next test.
    ~NewItemDefaults() override { styles = {}; }
};

TEST_F(NewItemDefaults, ModeAndPolicyChooseTheStyleAndHowItIsApplied) {
    using enum GraphicAttrMode;
    using enum StylePolicy;
    // Each row holds mode, policy, the one application expected and the weight at the end. A plain
    // item gets the defaults first and its style on top, so both weights are 3. A text frame or
    // grid gets its style first, seen as 0, and the defaults afterwards. A graphic frame gets the
    // root style and no defaults, so it ends at 0. The policy overrides the route of a default
    // style, but the root style in the first row goes by command even when the facade is asked
    // for.
    const std::tuple<GraphicAttrMode, StylePolicy, Application, VoReal> cases[]{
        {kNone, kThroughFacade, {Route::kCommand, styles.root, 0}, 0},
        {kItem, kByMode, {Route::kCommand, styles.graphic, kDefaultWeight}, kDefaultWeight},
        {kItem, kThroughFacade, {Route::kFacade, styles.graphic, kDefaultWeight}, kDefaultWeight},
        {kGraphicFrame, kByMode, {Route::kCommand, styles.root, 0}, 0},
        {kTextFrame, kByMode, {Route::kFacade, styles.text, 0}, kDefaultWeight},
        {kTextFrame, kThroughCommand, {Route::kCommand, styles.text, 0}, kDefaultWeight},
        {kFrameGrid, kByMode, {Route::kFacade, styles.grid, 0}, kDefaultWeight},
        {kMode5, kByMode, {Route::kCommand, styles.root, kDefaultWeight}, kDefaultWeight},
    };
    for (const auto& [mode, policy, application, finalWeight] : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(mode) << ", policy " << int(policy));
        const NewCommand command = Request("StyledSpline"_class, mode, layer.uid);
        DataOf(command)->SetStylePolicy(policy);
        EXPECT_EQ(StrokeWeightOf(command.ProcessForItems().First()), finalWeight);
        // Emptying the log here lets each row be compared with its own application alone.
        EXPECT_THAT(std::exchange(styles.applied, {}), ElementsAre(application));
    }
}

TEST_F(NewItemDefaults, ArePassedOnWithoutAnyStyle) {
    EXPECT_TRUE(Make(kImageItemBoss)) << "an image cannot carry the root style";
    // An invalid UID stands for a document that has no default style for text frames.
    styles.text = kInvalidUID;
    EXPECT_EQ(StrokeWeightOf(Make(kSplineItemBoss, GraphicAttrMode::kTextFrame)), kDefaultWeight);
    // Every page item can carry a style, so it takes the root style before its attributes, and no other style.
    EXPECT_THAT(styles.applied, ElementsAre(Application{Route::kCommand, styles.root, 0}));
}

TEST_F(NewItemDefaults, AStyleWithoutCategoriesIsReportedAndSkipped) {
    InOneStep([&] { styles.text = database->NewUID("StyleWithoutCategories"_class); });
    // The style is not applied at all, but the defaults do not depend on it and arrive as usual.
    EXPECT_EQ(StrokeWeightOf(Make("StyledSpline"_class, GraphicAttrMode::kTextFrame)), kDefaultWeight);
    ExpectAssertion("categoryList");
    EXPECT_THAT(styles.applied, IsEmpty());
}

TEST_F(NewItemDefaults, AnUnknownModeGivesNothing) {
    // The item is still created, though it gets neither defaults nor a style.
    EXPECT_EQ(StrokeWeightOf(Make(kSplineItemBoss, GraphicAttrMode{6})), 0);
    ExpectAssertion("Incorrect graphic item type");
    EXPECT_THAT(styles.applied, IsEmpty());
}

TEST_F(NewItemDefaults, AFailingDefaultStyleStopsTheCreationButTheRootStyleDoesNot) {
    styles.result = 4711;
    // Encloses both requests in one sequence, so the failure of the first happens inside a larger
    // step.
    const CmdUtils::SequenceContext largerStep;
    EXPECT_EQ(Request("StyledSpline"_class, GraphicAttrMode::kItem, layer.uid).Process(), styles.result);
    ExpectAssertion("errorCode == kSuccess");
    // A default style that fails takes the new item with it.
    EXPECT_THAT(Children(layer), IsEmpty());

    // The first failure is cleared so that the second request starts without an error.
    ErrorUtils::VoSetGlobalErrorCode(kSuccess);
    // Without a mode the item takes the root style. Its failure is returned just the same, but the
    // item stays on the layer.
    EXPECT_EQ(Request("StyledSpline"_class, layer.uid).Process(), styles.result);
    EXPECT_EQ(Children(layer).size(), 1u);
}

TEST_F(NewItemDefaults, FlexLayoutAppliesTheRootStyleThroughTheFacade) {
    // The root style goes through the facade here, whereas the creation cases above apply it by
    // command.
    Utils<IFlexLayoutUtils>()->ApplyRootObjectStyle(Rectangle({0, 0, 10, 10}));
    EXPECT_THAT(styles.applied, ElementsAre(Application{Route::kFacade, styles.root, 0}));
}

}  // namespace
