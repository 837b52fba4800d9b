/*
 * Tests the object style utilities against a registry that holds two logging handlers beside the
 * module's own. The boss table puts doubles on a target boss, two service bosses and the session,
 * and the handlers append what they are asked to one shared log. A test sets category lists, cache
 * flags or preferences directly in the doubles, calls a utility, then compares the log and the
 * doubles' state with what it expects. Since the log outlives a test, the fixture empties it at
 * the start, and some tests empty it again between calls.
 */
#include <algorithm>
#include <string>

#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ErrorUtils.h"
#include "host/session/IMeasurementPrefs.h"
#include "host/styles/StyleIDs.h"
#include "host/text/TextIDs.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/export/ExportIDs.h"
#include "pageitems/fitting/FrameFittingOptions.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "pageitems/objectstyles/IObjectStyleCache.h"
#include "pageitems/objectstyles/IObjectStylesSuite.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "support/DocumentFixture.h"
#include "support/ObjectStyleDoubles.h"

// The utilities walk whatever handlers the registry lists. These handlers write down what they are asked, on targets
// whose category lists and description caches are plain and visible. The module's own handlers take part too: the
// frame fitting handler shows that it ran by the fitting type that it gives the items.

namespace {

const VoString kNormalGridName = "[Normal Grid]";
// Both logging handlers accept the second category, so the tests can see whether a repeat is kept
// or dropped.
constexpr CategoryID kFirstCategory{0x7F01}, kSecondCategory{0x7F02}, kLastCategory{0x7F03};

// Both handler types write here in call order, so the one vector also shows how calls to different
// handlers interleave.
std::vector<std::string> calls;

// Serves as the enabled list and as the applied list of a target: the boss table names it under
// two interface IDs, and each has its own vector.
struct TestCategories final : CVoUnknown<IObjStylesAttrCategoriesList> {
    using CVoUnknown::CVoUnknown;
    const std::vector<CategoryID>& GetCategories() const override { return list; }
    // Stores the list as given, repeats included. AddCategory is where a repeat is dropped.
    void SetCategories(const std::vector<CategoryID>& categories) override { list = categories; }
    void AddCategory(CategoryID category) override {
        if (!HasCategory(category)) list.push_back(category);
    }
    // Erases the first match and does nothing when the category is absent. If SetCategories
    // brought in a repeat, its later copy would stay.
    void RemoveCategory(CategoryID category) override {
        if (const auto found = std::ranges::find(list, category); found != list.end()) list.erase(found);
    }
    bool HasCategory(CategoryID category) const override { return std::ranges::count(list, category) > 0; }
    void ClearCategories() override { list.clear(); }
    std::vector<CategoryID> list;
};

/// Answers as valid when told so, and counts how it was brought up to date.
struct TestCache final : CVoUnknown<IObjectStyleCache> {
    using CVoUnknown::CVoUnknown;
    const CategoryAttrMap& GetCategoryAttrDescriptions(IVoUnknown*) override { return descriptions; }
    const CategoryNameMap& GetCategoryNames(IVoUnknown*) override { return names; }
    bool IsEqual(IObjectStyleCache*, IVoUnknown*) override { return false; }
    // Takes nothing over from the source; the count and the flag are what the tests read. Because
    // a copy sets the flag, a false flag after a copy means that Invalidate came later.
    void CopyFrom(IObjectStyleCache*, IVoUnknown*) override {
        ++copies;
        valid = true;
    }
    void Invalidate(IVoUnknown*) override {
        ++invalidations;
        valid = false;
    }
    bool IsValid() const override { return valid; }
    CategoryAttrMap descriptions;
    CategoryNameMap names;
    bool valid = false;
    int copies = 0, invalidations = 0;
};

/// Names whatever styles a test gives it.
struct TestSuite final : SuiteDouble {
    using SuiteDouble::SuiteDouble;
    // Assigns instead of appending, so whatever the caller's vector held before is replaced.
    void GetAppliedObjectStyleNames(std::vector<VoString>& found) const override { found = names; }
    std::vector<VoString> names;
};

/// Horizontal lengths in custom points of two points each, vertical ones in picas of those; the host knows unit 0x5.
struct TestPrefs final : CVoUnknown<IMeasurementPrefs> {
    using CVoUnknown::CVoUnknown;
    ClassID GetHorizontalUnit() const override { return unit; }
    ClassID GetVerticalUnit() const override { return unit; }
    // An unset kind gives the custom kinds, which differ by direction. Once a test sets a kind,
    // both directions answer with it and the custom conversion no longer applies.
    ClassID GetHorizontalKind() const override { return kind ? kind : kCustomPointsKind; }
    ClassID GetVerticalKind() const override { return kind ? kind : kCustomPicasKind; }
    VoReal GetCustomPointsPerUnit() const override { return 144; }
    ClassID GetStrokeUnit() const override { return unit; }
    ClassID unit{0x5};
    ClassID kind;
};

struct TestUnits final : CVoUnknown<IUnitRegistry> {
    using CVoUnknown::CVoUnknown;
    bool HasUnit(ClassID unit) const override { return unit == ClassID(0x5); }
    VoReal PointsToUnits(ClassID, VoReal points) const override { return points / 72; }
    VoString FormatNumber(ClassID, VoReal number) const override {
        // std::to_string writes six decimals and the cut keeps five characters: 288 becomes
        // 288.000000 and then 288.0, while 2 becomes 2.000. The comma in the expected texts is the
        // separator that TestNumberFormat names.
        return VoString::FromUTF8(std::to_string(number).substr(0, 5));
    }
};

struct TestNumberFormat final : CVoUnknown<INumberFormat> {
    using CVoUnknown::CVoUnknown;
    char16_t GetDecimalSeparator() const override { return u','; }
};

/// The handler of one test class: its categories, and what it answers to the tests, come from the class.
template <class Traits>
struct TestHandler final : HandlerDouble {
    using HandlerDouble::HandlerDouble;

    static void Log(const std::string& call) { calls.push_back(std::string(Traits::kName) + ":" + call); }
    // Modes are logged as numbers, so the expected entries depend on the values of the
    // enumerators; kSourceEnabled, for one, is logged as 1.
    static std::string ModeOf(CopyMode mode) { return std::to_string(static_cast<int>(mode)); }

    void FillStyleAttrsFromModel(IVoUnknown*, IVoUnknown*, IVoUnknown*) override { Log("fill from model"); }
    // Records what the handler can see at the moment of its call: whether the applied list holds
    // the fitting category, and whether the first item already has a fitting type. A plain "apply"
    // means neither. The item list must not be empty, since its first entry is read, and the
    // target must carry an applied list.
    void SetStyleAttrsInUIDList(const UIDList& items, IVoUnknown* target, IVoUnknown*,
                                const std::vector<CategoryID>&) override {
        const auto applying = Query<IObjStylesAttrCategoriesList>(target, IID_IOBJSTYLESAPPLYCATEGORIESLIST);
        const auto owner = Query<IGraphicAttributeOwner>(items.GetRef(0));
        const bool fitted = owner && owner->Get<int32_t>(kFrameFittingTypeAttrBoss).has_value();
        Log(std::string(applying->HasCategory(kObjStylesFrameFittingCategory) ? "apply with fitting" : "apply") +
            (fitted ? " after fitting" : ""));
        // The method returns nothing, so the failure is left in the global error state, where the
        // caller has to look for it after the call.
        if (Traits::kFailsToApply) ErrorUtils::VoSetGlobalErrorCode(kFailure);
    }
    // The entry names the source by its UID, which lets a test tell a copy from the style from a
    // copy from the root style.
    void CopyStyleAttrsToTarget(const UIDRef& style, IVoUnknown*, CopyMode mode) override {
        Log("to target from @" + std::to_string(style.uid.Get()) + " mode " + ModeOf(mode));
    }
    void CopyTargetAttrsToStyle(const UIDRef&, IVoUnknown*, CopyMode mode) override {
        Log("to style mode " + ModeOf(mode));
    }
    bool HasOverrides(IVoUnknown*, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>*) override {
        Log("overrides?");
        // Both test classes answer yes, so the number of entries in the log shows where a walk
        // ended.
        return Traits::kAnswersYes;
    }
    bool IsSelectionMixed(IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>*) override {
        Log("mixed?");
        return Traits::kAnswersYes;
    }
    void AddAcceptedCategories(IVoUnknown* target) override {
        const auto enabled = Query<IObjStylesAttrCategoriesList>(target, IID_IOBJSTYLESATTRCATEGORIESLIST);
        // Goes through AddCategory, so a category that is already enabled keeps its place and is
        // not repeated.
        for (const CategoryID category : Traits::Categories()) enabled->AddCategory(category);
    }
    const std::vector<CategoryID>& GetAcceptedAttrCategories() const override {
        // Categories() returns a new vector by value, while this method hands out a reference. The
        // static keeps a vector alive behind that reference, one for each instantiation of the
        // template.
        static const std::vector<CategoryID> kAccepted = Traits::Categories();
        return kAccepted;
    }
    void PostSetStyleAttrsInUIDList(const UIDList&, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {
        Log("after apply");
    }
};

// In registry order, which is that of the class IDs: the module's handlers sit between the two.
struct First {
    static constexpr const char* kName = "first";
    static constexpr bool kFailsToApply = false, kAnswersYes = true;
    static std::vector<CategoryID> Categories() { return {kFirstCategory, kSecondCategory}; }
};
struct Last {
    static constexpr const char* kName = "last";
    static constexpr bool kFailsToApply = true, kAnswersYes = true;
    static std::vector<CategoryID> Categories() {
        // Three of these four are accepted by handlers earlier in the walk too: the second
        // category by the first handler, the paragraph style and flex layout ones by the module's.
        // Just kLastCategory is new, which makes the treatment of repeats visible.
        return {kSecondCategory, kLastCategory, kParagraphStyleAttributeCategory, kFlexLayoutCategory};
    }
};

using FirstHandler = TestHandler<First>;
using LastHandler = TestHandler<Last>;

DEFINE_HOST_IMPLEMENTATION(TestCategories);
DEFINE_HOST_IMPLEMENTATION(TestCache);
DEFINE_HOST_IMPLEMENTATION(TestSuite);
DEFINE_HOST_IMPLEMENTATION(AttributeListDouble);
DEFINE_HOST_IMPLEMENTATION(TestPrefs);
DEFINE_HOST_IMPLEMENTATION(TestUnits);
DEFINE_HOST_IMPLEMENTATION(TestNumberFormat);
DEFINE_HOST_IMPLEMENTATION(FirstHandler);
DEFINE_HOST_IMPLEMENTATION(LastHandler);

constexpr ClassID kTestTargetBoss{0x7F0010};
// These values fix the order of the walk: 0x10001 sorts ahead of the module's handlers and
// 0x7F0002 behind them. Moving either past a module handler would change the orders that the tests
// expect.
constexpr ClassID kFirstHandlerBoss{0x10001}, kLastHandlerBoss{0x7F0002};

// The target mixes doubles, whose state the tests reach directly, with real implementations for
// the remaining interfaces. Three attribute lists use the same double under separate interface
// IDs, so FitTo can fill the fitting list alone.
const BossTable kBosses{
    Boss(kTestTargetBoss,
         {
             {IID_IOBJSTYLESATTRCATEGORIESLIST, "TestCategories"_impl},
             {IID_IOBJSTYLESAPPLYCATEGORIESLIST, "TestCategories"_impl},
             {IID_IOBJECTSTYLECACHE, "TestCache"_impl},
             {IID_IOBJECTSTYLESUITE, "TestSuite"_impl},
             {IID_IMEASUREMENTPREFS, "TestPrefs"_impl},
             {IID_IGFXOBJECTATTRIBUTELIST, "AttributeListDouble"_impl},
             {IID_IXPOBJECTATTRIBUTELIST, "AttributeListDouble"_impl},
             {IID_IFRAMEFITTINGOBJECTATTRIBUTELIST, "AttributeListDouble"_impl},
             {IID_IFLEXLAYOUTCONTAINERATTRIBUTES, kFlexLayoutContainerAttributesImpl},
             {IID_IFLEXLAYOUTCONTENTATTRIBUTES, kFlexLayoutContentAttributesImpl},
             {IID_IOBJECTEXPORTOPTIONS, kObjectExportOptionsImpl},
             {IID_IOBJECTEXPORTOPTIONS_2, kObjectExportOptions2Impl},
             {IID_IOBJECTEXPORTOPTIONS_3, kObjectExportOptions3Impl},
             {IID_ISTYLEEXPORTTAGS, "StoredStyleExportTags"_impl},
             {IID_IPARASTYLEUIDDATA, "StoredUIDData"_impl},
             {IID_IAPPLYNEXTPARASTYLEDATA, "StoredBoolData"_impl},
             {IID_ITEXTFRAMEOPTIONSDATA, kObjStylesTextFrameOptDataImpl},
         }),
    AddTo(kSessionBoss, {{IID_IUNITREGISTRY, "TestUnits"_impl}, {IID_INUMBERFORMAT, "TestNumberFormat"_impl}}),
    ServiceBoss(kFirstHandlerBoss, {kObjStylesAttrHandlerService}, {{IID_IOBJSTYLESATTRHANDLER, "FirstHandler"_impl}}),
    ServiceBoss(kLastHandlerBoss, {kObjStylesAttrHandlerService}, {{IID_IOBJSTYLESATTRHANDLER, "LastHandler"_impl}}),
};

class HandlerLoops : public DocumentFixture {
protected:
    // The members are initialised before this body runs, so any entries made while creating the
    // target go together with those of the previous test.
    HandlerLoops() { calls.clear(); }

    /// A target that lives in the document, as a style does.
    UIDRef StoredTarget() {
        UIDRef style;
        InOneStep([&] { style = {database, database->NewUID(kTestTargetBoss)}; });
        return style;
    }

    // Gives the list itself, not a copy: assigning to the result replaces the target's categories
    // without SetCategories. The reference lasts as long as the target's list object does.
    static std::vector<CategoryID>& Enabled(const IVoUnknown* target) {
        return Query<TestCategories>(target, IID_IOBJSTYLESATTRCATEGORIESLIST)->list;
    }
    static std::vector<CategoryID>& Applied(const IVoUnknown* target) {
        return Query<TestCategories>(target, IID_IOBJSTYLESAPPLYCATEGORIESLIST)->list;
    }
    /// Without the categories of the module's own graphic, transparency, export-options, export-tagging and
    /// text-frame handlers, and of the host's size-and-position, story-options, text-wrap and anchored-settings
    /// handlers, which take part in every walk too.
    static std::vector<CategoryID> Ours(std::vector<CategoryID> categories) {
        // These handlers are matched by class, and their categories are asked of them at run time.
        // What remains keeps its order and its repeats. A category shared between one of them and
        // a logging handler would vanish from the result as well, so the test categories have to
        // stay distinct from theirs.
        static const ClassID kOthers[]{kGfxObjStylesAttrsHandlerBoss,
                                       kXPObjStylesAttrsHandlerBoss,
                                       kOEObjectStylesAttrsHandlerBoss,
                                       kExportTaggingObjectStylesAttrsHandlerBoss,
                                       kTFObjectStylesAttrsHandlerBoss,
                                       "SizeAndPositionStyleHandlerBoss"_class,
                                       kStoryOptionsObjStylesAttrsHandlerBoss,
                                       kTextWrapObjStylesAttrsHandlerBoss,
                                       kSecondTextWrapObjStylesAttrsHandlerBoss,
                                       kAnchoredSettingsObjStylesAttrsHandlerBoss};
        std::vector<CategoryID> theirs;
        for (const auto& handler : QueryServices<IObjStylesAttrHandler>(kObjStylesAttrHandlerService)) {
            if (std::ranges::find(kOthers, GetClass(handler)) != std::end(kOthers)) {
                std::ranges::copy(handler->GetAcceptedAttrCategories(), std::back_inserter(theirs));
            }
        }
        std::erase_if(categories, [&](CategoryID category) {
            return category == kObjStylesGfxHiddenCategory || std::ranges::count(theirs, category) > 0;
        });
        return categories;
    }
    static TestCache& Cache(const IVoUnknown* target) { return *Query<TestCache>(target); }

    /// The fitting type that the target gives items.
    void FitTo(FittingType type) const {
        Query<AttributeListDouble>(target, IID_IFRAMEFITTINGOBJECTATTRIBUTELIST)->attributes =
            AttributeBossList{MakeAttribute(kFrameFittingTypeAttrBoss, type)};
        // Replaces the whole enabled list, so categories enabled before this call are lost.
        Enabled(target) = {kObjStylesFrameFittingCategory};
    }
    // Empty when the item has no fitting attribute. The tests compare it with 2, the stored value
    // of kFitProportionally.
    static std::optional<int32_t> FittingOf(const UIDRef& item) {
        return Query<IGraphicAttributeOwner>(item)->Get<int32_t>(kFrameFittingTypeAttrBoss);
    }

    const Utils<IObjectStylesUtils> utils;
    const InterfacePtr<IVoUnknown> target = CreateBoss(kTestTargetBoss);
    const InterfacePtr<IVoUnknown> ws{workspace.FindBoss()};
};

using testing::ElementsAre;
using testing::IsEmpty;

// The fitting is expected in all three cases, even when the applied list is empty or names just
// the first handler's category. The entry "first:apply" without a suffix shows that this handler
// ran before the item had a fitting type and while the fitting category was not in the applied
// list.
TEST_F(HandlerLoops, AnApplyWritesThroughTheHandlersOfTheAppliedCategoriesAndFitsLast) {
    FitTo(FittingType::kFitProportionally);
    struct Case {
        std::vector<CategoryID> applied;
        std::vector<std::string> expected;
    };
    for (const auto& [applied, expected] : {
             Case{{kFirstCategory}, {"first:apply"}},
             Case{{}, {}},
             Case{{kObjStylesFrameFittingCategory}, {}},
         }) {
        calls.clear();
        // Each case needs its own rectangle: a fitting type left by an earlier case would satisfy
        // the check below and change the logged text.
        const UIDRef item = Rectangle({0, 0, 10, 10});
        Applied(target) = applied;
        utils->ApplyStyleAttrsToItems(item, target, ws, {});
        EXPECT_EQ(calls, expected) << "before the fitting";
        EXPECT_EQ(FittingOf(item), 2) << "fitted, with its category applied";
        // Covers both directions: {kFirstCategory} has to come back without the fitting category,
        // and the list that held it from the start has to keep it.
        EXPECT_EQ(Applied(target), applied) << "the fitting category is taken out again only when it was added";
    }
}

TEST_F(HandlerLoops, AnErrorStopsTheHandlersAfterItButNotTheFittingThatCameBefore) {
    FitTo(FittingType::kFitProportionally);
    const UIDRef item = Rectangle({0, 0, 10, 10});
    Applied(target) = {kFirstCategory, kLastCategory};
    {
        // Inside the step of an apply, where the error lasts until the step ends.
        const CmdUtils::SequenceContext sequence("Apply Object Style");
        utils->ApplyStyleAttrsToItems(item, target, ws, {});
        // The failing handler's entry mentions no fitting, so the item had no fitting type when
        // that handler ran, and yet the item ends up with 2.
        EXPECT_THAT(calls, ElementsAre("first:apply", "last:apply"));
        EXPECT_EQ(FittingOf(item), 2);
        EXPECT_TRUE(ErrorUtils::HasFailed());
        ExpectAssertion("error == kSuccess");
    }
    // The error state is global, so it is set back here before it can carry over into whatever
    // runs next.
    ErrorUtils::VoSetGlobalErrorCode(kSuccess);
}

// Three fills of one target, with a copy count that adds up across them. It reaches 1 in the first
// and must stay there: the root style rules out a copy in the second fill, the style's invalid
// cache in the third.
TEST_F(HandlerLoops, AFilledTargetEnablesWhatTheStyleEnablesAndAppliesEveryHandlersCategories) {
    const UIDRef style = StoredTarget(), root = StoredTarget();
    Enabled(style.FindBoss()) = {kSecondCategory};
    Cache(style.FindBoss()).valid = true;
    const std::string from = "to target from @" + std::to_string(style.uid.Get()) + " mode 0";

    utils->FillTargetFromStyle(style, target, kInvalidUID);
    EXPECT_THAT(Enabled(target), ElementsAre(kSecondCategory));
    // Registry order with repeats dropped: two categories from the first handler, three from the
    // module's, and then kLastCategory, the one entry of the last handler that is not there yet.
    EXPECT_THAT(Ours(Applied(target)), ElementsAre(kFirstCategory, kSecondCategory, kParagraphStyleAttributeCategory,
                                                   kObjStylesFrameFittingCategory, kFlexLayoutCategory, kLastCategory));
    EXPECT_THAT(calls, ElementsAre("first:" + from, "last:" + from));
    EXPECT_EQ(Cache(target).copies, 1) << "the style's own description fits the target";

    // The index used below counts from this fill, so the entries of the first one have to go.
    calls.clear();
    utils->FillTargetFromStyle(style, target, root.uid);
    // The style's own category stays in front, and the root style's fill adds the others behind it
    // in registry order without adding the second category again.
    EXPECT_THAT(Ours(Enabled(target)), ElementsAre(kSecondCategory, kFirstCategory, kParagraphStyleAttributeCategory,
                                                   kObjStylesFrameFittingCategory, kFlexLayoutCategory, kLastCategory));
    // If all handlers copied from the style before any turned to the root style, this place would
    // hold the last handler's entry. Each handler is thus expected to finish with both sources
    // before the next one starts.
    EXPECT_EQ(calls[1], "first:to target from @" + std::to_string(root.uid.Get()) + " mode 2");
    EXPECT_EQ(Cache(target).copies, 1) << "the style's description leaves out what the root style filled in";
    // The first fill left this flag true, so false means that the second fill invalidated the
    // cache.
    EXPECT_FALSE(Cache(target).valid);

    Cache(style.FindBoss()).valid = false;
    utils->FillTargetFromStyle(style, target, kInvalidUID);
    EXPECT_EQ(Cache(target).copies, 1) << "a description that nobody has read is not built to be copied";
    EXPECT_FALSE(Cache(target).valid);
}

TEST_F(HandlerLoops, AStyleThatTakesATargetDescribesItselfAfresh) {
    const UIDRef style = StoredTarget();
    Enabled(target) = {kFirstCategory, kLastCategory};
    // With both caches valid at the start, a copy would be possible and an untouched flag would
    // still be true. The checks below therefore need a real invalidation of the style's cache.
    Cache(target).valid = true;
    Cache(style.FindBoss()).valid = true;
    utils->StoreTargetInStyle(style, target, IObjectStylesUtils::CopyMode::kSourceEnabled);
    EXPECT_THAT(Enabled(style.FindBoss()), ElementsAre(kFirstCategory, kLastCategory));
    EXPECT_THAT(calls, ElementsAre("first:to style mode 1", "last:to style mode 1"));
    EXPECT_EQ(Cache(style.FindBoss()).copies, 0);
    EXPECT_FALSE(Cache(style.FindBoss()).valid);
}

TEST_F(HandlerLoops, ATargetThatFollowsAnotherKeepsNoDescriptionOfThatOne) {
    const auto apply = CreateBoss(kTestTargetBoss), old = CreateBoss(kTestTargetBoss);
    // Both descriptions are valid, so the missing copy cannot be put down to an invalid source,
    // nor the false flag to the target's starting state.
    Cache(apply).valid = true;
    Cache(target).valid = true;
    utils->FillTargetForApply(target, apply, old, ws, false);
    EXPECT_EQ(Cache(target).copies, 0);
    EXPECT_FALSE(Cache(target).valid);
}

TEST_F(HandlerLoops, TestsStopAtTheFirstHandlerThatSaysYes) {
    const UIDRef item = Rectangle({0, 0, 10, 10});
    EXPECT_TRUE(utils->HasOverrides(item.FindBoss(), ws, target, nullptr));
    EXPECT_THAT(calls, ElementsAre("first:overrides?"));

    struct Case {
        std::vector<VoString> names;
        bool mixed;
    };
    // All three cases expect true, so the log is what separates them. With no name or two names
    // the answer comes without asking a handler; with one name the first handler is asked, and its
    // yes ends the walk.
    for (const auto& [names, mixed] :
         {Case{{}, true}, Case{{VoString(u"A"), VoString(u"B")}, true}, Case{{VoString(u"A")}, true}}) {
        calls.clear();
        Query<TestSuite>(target)->names = names;
        EXPECT_EQ(utils->SelectionHasOverrides(item.FindBoss(), target, nullptr), mixed);
        if (names.size() != 1) {
            ExpectAssertion("currentObjStyle.size() == 1");
            EXPECT_THAT(calls, IsEmpty());
        } else {
            EXPECT_THAT(calls, ElementsAre("first:mixed?"));
        }
    }
}

TEST_F(HandlerLoops, CollectionsKeepTheRegistrysOrderAndTheirRepeats) {
    // The second, paragraph style and flex layout categories appear twice, the later time from the
    // last handler. Dropping those repeats gives the applied list that a filled target is expected
    // to have.
    EXPECT_THAT(Ours(utils->GetAllAttrCategories()),
                ElementsAre(kFirstCategory, kSecondCategory, kParagraphStyleAttributeCategory,
                            kObjStylesFrameFittingCategory, kFlexLayoutCategory, kSecondCategory, kLastCategory,
                            kParagraphStyleAttributeCategory, kFlexLayoutCategory));
    EXPECT_EQ(GetClass(utils->QueryHandlerByClass(kLastHandlerBoss)), kLastHandlerBoss);
    // The target boss exists but is no handler, so the lookup returns null and asserts.
    EXPECT_EQ(utils->QueryHandlerByClass(kTestTargetBoss), nullptr);
    ExpectAssertion("iObjectStyleHandler != nil");
}

TEST_F(HandlerLoops, TheSecondPassAfterAnApplyNeedsItems) {
    utils->NotifyHandlersAfterApply(UIDList(database), target, ws, {});
    EXPECT_THAT(calls, IsEmpty());
    // Nothing is in the applied list here and both logging handlers are still called, so this pass
    // does not choose its handlers by that list.
    utils->NotifyHandlersAfterApply(UIDList{Rectangle({0, 0, 10, 10})}, target, ws, {});
    EXPECT_THAT(calls, ElementsAre("first:after apply", "last:after apply"));
}

// The calls lack a target, a source and a style UID in turn. The log is checked once at the end,
// so a handler reached by any of them would show.
TEST_F(HandlerLoops, MissingTargetsAreReportedAndLeftAlone) {
    utils->ApplyStyleAttrsToItems(UIDList{Rectangle({0, 0, 10, 10})}, nullptr, ws, {});
    ExpectAssertion("list.Length() > 0 && targetBoss && ws");
    utils->StoreTargetInStyle(StoredTarget(), nullptr, IObjectStylesUtils::CopyMode::kReplaceAll);
    ExpectAssertion("source && objectStyleUIDRef.GetUID() != kInvalidUID");
    utils->FillTargetFromStyle({database, kInvalidUID}, target, kInvalidUID);
    ExpectAssertion("target && objectStyleUIDRef.GetUID() != kInvalidUID");
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(HandlerLoops, LengthsAreWrittenInTheUnitsOfThePreferences) {
    VoString text;
    // TestUnits turns 144 points into 144 / 72 = 2 units. At 144 custom points to the unit that is
    // 288, cut to five characters as 288.0; vertically 288 / 12 = 24 gives 24.00. The comma then
    // takes the place of the point.
    utils->ConvertToDisplayUnits(144, true, target, text);
    EXPECT_EQ(text.ToUTF8(), "288,0") << "custom points of two points each";
    utils->ConvertToDisplayUnits(144, false, target, text);
    EXPECT_EQ(text.ToUTF8(), "24,00") << "picas of twelve custom points";
    // With a kind other than the custom ones, the 2 units are written as they are.
    Query<TestPrefs>(target)->kind = ClassID(0x7);
    utils->ConvertToDisplayUnits(144, true, target, text);
    EXPECT_EQ(text.ToUTF8(), "2,000") << "the unit's own conversion";

    Query<TestPrefs>(target)->unit = ClassID(0x6);
    // A known text, so that an untouched result can be told from the 2,000 of the conversion
    // before.
    text = VoString(u"unchanged");
    utils->ConvertToDisplayUnits(144, true, target, text);
    EXPECT_EQ(text.ToUTF8(), "unchanged") << "a unit that the host does not know writes nothing";
}

TEST_F(HandlerLoops, OnlyTheFourBuiltInNamesAreBuiltIn) {
    // Translate changes the string in place, hence the copy. The translated form has to be
    // recognised as well as the key, while a change of case or missing brackets is enough for a
    // refusal.
    VoString translated = kNormalGridName;
    translated.Translate();
    struct Case {
        VoString name;
        bool builtIn;
    };
    for (const auto& [name, builtIn] :
         {Case{kNormalGridName, true}, Case{VoString(u"[None]"), true}, Case{VoString(u"[normal grid]"), false},
          Case{translated, true}, Case{VoString(u"Normal Grid"), false}}) {
        EXPECT_EQ(utils->IsBuiltInStyleName(name), builtIn) << name;
    }
}

}  // namespace
