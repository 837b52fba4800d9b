/*
 * Tests the object style suites from the outside: styles, groups and items are set up in a test
 * document, something is selected, and the suite of the active selection is asked or told to act.
 * One group of tests puts hand-made suites behind the abstract suite to see whom it asks and in
 * which order. The others go through layout, text and default selections, and look at the
 * document, the selection cache and the undo step afterwards. Global error codes and session
 * preferences outlast a single call, so tests that set them also put them back.
 */
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/items/IPageItemName.h"
#include "host/selection/CViewInterface.h"
#include "host/selection/ILayoutTarget.h"
#include "host/selection/ISelectionExtension.h"
#include "host/selection/ISuiteIntegrator.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleCmdData.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesSuite.h"
#include "pageitems/state/StateIDs.h"
#include "support/ObjectStyleDoubles.h"
#include "support/SelectionFixture.h"

namespace {

using testing::ElementsAre;
using Names = std::vector<VoString>;

VoString Text(const char* text) { return VoString::FromUTF8(text); }

/// Lists the suites that a test gives it, as the host lists the concrete selections.
struct ListedSuites : CVoUnknown<ISuiteIntegrator> {
    using CVoUnknown::CVoUnknown;
    // Ignores the interface asked for: whatever the test put into `suites` is the answer, in that
    // order, and an empty list stands for a selection without suites.
    std::vector<InterfacePtr<IVoUnknown>> GetConcreteSuites(VoIID) const override { return suites; }
    std::vector<InterfacePtr<IVoUnknown>> suites;
};

/// Answers with its own name, and records in which order the suites act.
struct NamedSuite : SuiteDouble {
    using SuiteDouble::SuiteDouble;
    bool CanCreateObjectStyle() const override { return canCreate; }
    // Records the call before it does anything else, so `order` also shows a suite that goes on to
    // fail. `order` is dereferenced unchecked, so a test must set it before it lets the suite act.
    ErrorCode SortObjectStyles() override {
        order->push_back(name);
        // The rename is a real command on the document, and it runs even when `result` is a
        // failure. That gives the surrounding step something to take back.
        if (renamed.database) NewCommand(kSetPageItemNameCmdBoss, renamed).Set<IStringData>(name).Process();
        return result;
    }
    VoString GetObjectStyleName(int32_t) const override { return name; }
    void GetUniqueNewObjectStyleName(IStyleGroupHierarchy*, VoString& unique) const override { unique = name; }
    CategoryNameMap GetOverriddenCategories() const override { return {{kObjStylesObfcCategory, name}}; }

    VoString name;
    bool canCreate = false;
    ErrorCode result = kSuccess;
    // Shared by the suites of one test and owned by the test, which must keep the vector alive as
    // long as they may act.
    std::vector<VoString>* order = nullptr;
    UIDRef renamed;  ///< An item that acting renames.
};

/// Counts the announcements that a cache makes before it changes.
struct CountingNotifier : CVoUnknown<ITargetChangeNotifier> {
    using CVoUnknown::CVoUnknown;
    void SetDataBase(IDataBase*) override {}
    // Only counts, whoever the sender is. Tests set `count` back to zero after their setup and
    // compare it from there.
    void NotifyTargetChanging(const IVoUnknown&) override { ++count; }
    int count = 0;
};

// The boss table below refers to these classes by the same names, so a class renamed here must be
// renamed there too.
DEFINE_HOST_IMPLEMENTATION(ListedSuites);
DEFINE_HOST_IMPLEMENTATION(NamedSuite);
DEFINE_HOST_IMPLEMENTATION(CountingNotifier);

// Each boss mixes doubles with real implementations. The first puts the real abstract suite over a
// list that the test fills, the second is one concrete suite to put into that list, and the third
// runs the real layout cache on a real layout target with a notifier that counts.
const BossTable kBosses{
    Boss("SuitesSelection"_class,
         {{IID_ISUITEINTEGRATOR, "ListedSuites"_impl}, {IID_IOBJECTSTYLESUITE, kObjectStylesSuiteASBImpl}}),
    Boss("NamedSelection"_class, {{IID_IOBJECTSTYLESUITE, "NamedSuite"_impl}}),
    Boss("CountedSelection"_class, {{IID_ITARGETCHANGENOTIFIER, "CountingNotifier"_impl},
                                    {IID_ILAYOUTTARGET, kLayoutTargetImpl},
                                    {IID_IOBJECTSTYLESSELECTIONCACHE, kObjectStylesLayoutSelectionCacheImpl}}),
};

// Brings helpers that build styles directly in the document, so that a test of the suite does not
// depend on the suite's own way of making them.
class ObjectStyleSuites : public SelectionFixture {
protected:
    InterfacePtr<IStyleGroupManager> Styles() const {
        return Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
    }
    UID Root() const { return Styles()->GetRootStyleUID(); }

    /// A style under `parent` (the root group for none), based on `basedOn` (the root style for none).
    UID NewStyle(const char* name, UID parent = {}, UID basedOn = {}) const {
        // Read before the step begins, and used as the base when the caller gives none.
        const UID root = Root();
        UIDRef style;
        InOneStep([&] {
            style = {database, database->NewUID(kObjectStyleBoss)};
            Query<IObjectStyleInfo>(style)->SetName(Text(name), false);
            Query<IObjectStyleInfo>(style)->SetBasedOn(basedOn ? basedOn : root);
            const auto group = parent ? Query<IStyleGroupHierarchy>(database, parent) : Styles()->GetRootHierarchy();
            // Position -1 appends: a style made later comes later in the style list, which the
            // index tests rely on.
            group->Add(Query<IStyleGroupHierarchy>(style), -1);
        });
        return style.uid;
    }

    // Makes an empty group at the end of the root hierarchy through the host's command, and reads
    // the new UID from the command, which has it only after processing. A failed command is
    // reported, but does not stop the test.
    UID NewGroup(const char* name) const {
        NewCommand command(kNewStyleSetCmdBoss, workspace);
        command.Set<IStyleSetInfo>(Text(name)).With<IStylePositionData>([&](IStylePositionData& place) {
            place.SetParent(Styles()->GetRootHierarchy());
            place.SetPosition(-1);
        });
        EXPECT_EQ(command.Process(), kSuccess);
        return Query<IUIDData>(command.Get())->Get().uid;
    }

    /// Gives the item the style as its applied style; `kInvalidUID` for a record that names none.
    static void Apply(const UIDRef& item, UID style) {
        // Writes the link alone and does not go through the suite's apply, so the style's
        // attributes are not put on the item here. Tests use it to get a link without depending on
        // the action they check.
        InOneStep([&] { Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Set({item.database, style}); });
    }

    // Asks for the suite of the active selection. Tests keep the result across later calls of
    // `Select` and `SelectNothing`, and expect it to answer for the new selection.
    static InterfacePtr<IObjectStylesSuite> Abstract() {
        return Utils<IActiveSelectionUtils>()->QuerySuite<IObjectStylesSuite>();
    }
    static Names AppliedNames(const IObjectStylesSuite& suite) {
        Names names;
        suite.GetAppliedObjectStyleNames(names);
        return names;
    }
    InterfacePtr<IObjectStylesSelectionCache> LayoutCache() const { return LayoutSuite<IObjectStylesSelectionCache>(); }

    /// Every action that takes a style by its name refuses `name`, and changes nothing; `copy` names a style to
    /// copy it to.
    void ExpectActionsRefuse(IObjectStylesSuite& suite, const char* name, const char* copy) {
        // One check around all five calls: each must fail by itself, and together they must leave
        // the document as it was. In the last call the style to copy to exists, so the refusal
        // comes from the name of the source.
        ExpectNoChange([&] {
            EXPECT_EQ(suite.ApplyObjectStyle(Text(name), false, true, false, false), kFailure);
            EXPECT_EQ(suite.SetDefaultTextFrameStyle(Text(name)), kFailure);
            EXPECT_EQ(suite.SetDefaultGraphicFrameStyle(Text(name)), kFailure);
            EXPECT_EQ(suite.SetDefaultFrameGridStyle(Text(name)), kFailure);
            EXPECT_EQ(suite.CopyStyleAttributesToObjectStyles({Text(copy)}, Text(name)), kFailure);
        });
    }

    // Built anew with the fixture for each test, before its body runs. Neither is given a style
    // here, so they show the root style until a test links them.
    const UIDRef a = Rectangle({0, 0, 10, 10});
    const UIDRef b = Oval({20, 0, 30, 10});
};

// The list of suites stays empty here. Questions then get false, zero, null or an empty value, and
// an output argument keeps what the caller put into it, as "kept" shows.
TEST_F(ObjectStyleSuites, WithNoSuiteTheAbstractSuiteAnswersNothingAndLeavesTheErrorAlone) {
    const auto suite = CreateObject<IObjectStylesSuite>("SuitesSelection"_class);
    ASSERT_TRUE(suite);
    EXPECT_FALSE(suite->CanCreateObjectStyle() || suite->IsSelectionMixed());
    EXPECT_TRUE(suite->GetObjectStyleName(0).IsEmpty());
    EXPECT_EQ(suite->GetObjectStyleCount(), 0);
    EXPECT_EQ(suite->CreateTargetFromSelection(), nullptr);
    EXPECT_EQ(suite->QueryDialogLockState(Text("A")), nullptr);
    VoString name = Text("kept");
    suite->GetUniqueNewObjectStyleName(nullptr, name);
    EXPECT_EQ(name, Text("kept"));
    EXPECT_TRUE(suite->GetOverriddenCategories().empty());
    // A failure is set beforehand to see whether the action touches it. With no suite to act the
    // call returns success, yet the global error stays, unlike in the next test, where suites do
    // act and it is cleared.
    ErrorUtils::VoSetGlobalErrorCode(kFailure);
    EXPECT_EQ(suite->SortObjectStyles(), kSuccess);
    EXPECT_TRUE(ErrorUtils::HasFailed());
    // The global error code is not part of the fixture, so it is reset by hand for whatever runs
    // next.
    ErrorUtils::VoSetGlobalErrorCode(kSuccess);
}

// Two suites are listed as "first" and "second". A question for one value takes the answer of
// "first", while an action starts with "second" and works back to the front.
TEST_F(ObjectStyleSuites, TheHostsFirstSuiteAnswersAndTheLastActsFirst) {
    const auto suite = CreateObject<IObjectStylesSuite>("SuitesSelection"_class);
    ASSERT_TRUE(suite);
    auto* listed = Query<ListedSuites>(suite, IID_ISUITEINTEGRATOR).get();
    std::vector<VoString> order;
    std::vector<InterfacePtr<NamedSuite>> named;
    for (const char* name : {"first", "second"}) {
        named.push_back(CreateObject<NamedSuite>("NamedSelection"_class, IID_IOBJECTSTYLESUITE));
        named.back()->name = Text(name);
        named.back()->order = &order;
        listed->suites.push_back(Query<IVoUnknown>(named.back()));
    }
    // One suite that can is enough: with both flags false the answer is false, and setting the
    // flag of "first" alone turns it to true.
    EXPECT_FALSE(suite->CanCreateObjectStyle());
    named[0]->canCreate = true;
    EXPECT_TRUE(suite->CanCreateObjectStyle());
    EXPECT_EQ(suite->GetObjectStyleName(0), Text("first"));
    VoString unique;
    suite->GetUniqueNewObjectStyleName(nullptr, unique);
    EXPECT_EQ(unique, Text("first"));
    // With two suites listed the categories come back empty, though each suite has one to offer.
    // At the end of the test one suite is removed, and the category of the remaining one comes
    // through.
    EXPECT_TRUE(suite->GetOverriddenCategories().empty());

    // The old failure must not stop the action or survive it: both suites act, and the global
    // error is clear afterwards.
    ErrorUtils::VoSetGlobalErrorCode(kFailure);
    named[1]->renamed = a;
    EXPECT_EQ(suite->SortObjectStyles(), kSuccess);
    EXPECT_FALSE(ErrorUtils::HasFailed());
    EXPECT_THAT(order, ElementsAre(Text("second"), Text("first")));
    EXPECT_EQ(Query<IPageItemName>(a)->GetPageItemName(), Text("second"));

    // The last acts first and fails: the first is not asked, and the step takes back what the last did.
    order.clear();
    // "second" renames `b` and then reports failure. The rename has already been processed by
    // then, so the document is unchanged only if the whole step is rolled back.
    named[1]->result = kFailure;
    named[1]->renamed = b;
    ExpectNoChange([&] { EXPECT_EQ(suite->SortObjectStyles(), kFailure); });
    EXPECT_THAT(order, ElementsAre(Text("second")));
    ErrorUtils::VoSetGlobalErrorCode(kSuccess);

    listed->suites.pop_back();
    EXPECT_EQ(suite->GetOverriddenCategories().size(), 1u);
}

// The list is flat: a group has no index of its own, but its name becomes part of the path of the
// styles in it. With four styles already there, "Group" holding "Inner" and then "Outer", index 4
// is the path of "Inner", index 5 is "Outer", and the count is 6.
TEST_F(ObjectStyleSuites, TheStyleListRunsThroughGroupsAndAnIndexOutsideItNamesNothing) {
    const UID group = NewGroup("Group");
    const UID inner = NewStyle("Inner", group);
    NewStyle("Outer", {}, inner);
    Select(a);
    const auto suite = Abstract();
    // A new document's root style and its three normal styles come first.
    constexpr int32_t kFirst = 4;
    const VoString innerName = suite->GetObjectStyleName(kFirst);
    EXPECT_EQ(suite->GetObjectStyleCount(), kFirst + 2);
    EXPECT_EQ(suite->GetObjectStyleName(0), Text("[None]"));
    EXPECT_EQ(innerName, Text("Group").Append(VoString(std::u16string(1, kStylePathSeparator))).Append(Text("Inner")));
    EXPECT_EQ(suite->GetObjectStyleName(kFirst + 1), Text("Outer"));
    EXPECT_EQ(suite->GetObjectStyleIndex(innerName), kFirst);
    EXPECT_EQ(suite->GetObjectStyleIndex(Text("Nobody")), -1);
    // Tries both sides of the range 0 to 5: -1 lies just before it, 6 is the first index past the
    // end, and 100 is far beyond.
    for (const int32_t outside : {-1, kFirst + 2, 100}) {
        EXPECT_TRUE(suite->GetObjectStyleName(outside).IsEmpty()) << outside;
    }
    ExpectNoChange([&] { EXPECT_EQ(suite->ResaveObjectStyleAt(kFirst + 2, {}), kFailure); });

    EXPECT_EQ(suite->GetBasedOnStyleName(innerName), Text("[None]"));
    EXPECT_EQ(suite->GetBasedOnStyleName(Text("Outer")), innerName);
    // An unknown name gets the same answer as a style based on the root, so this result alone does
    // not tell whether the style exists.
    EXPECT_EQ(suite->GetBasedOnStyleName(Text("Nobody")), Text("[None]"));
    // A value that no style here has as modifiers. It must still be 7 after the question about an
    // unknown style, which shows that the output is written only when the style is found.
    int16_t modifiers = 7;
    EXPECT_EQ(suite->GetObjectStyleShortcut(Text("Nobody"), &modifiers), kVirtualNullKey);
    EXPECT_EQ(modifiers, 7);
    InOneStep([&] { Query<IObjectStyleInfo>(database, inner)->SetKeyboardShortcut(VirtualKey{0x41}, 3); });
    EXPECT_EQ(suite->GetObjectStyleShortcut(innerName, &modifiers), VirtualKey{0x41});
    EXPECT_EQ(modifiers, 3);
    EXPECT_EQ(suite->CreateTargetFromStyle(Text("Nobody")), nullptr);

    EXPECT_TRUE(suite->CanBeBasedOnStyle(Text("Outer"), Text("[None]")));
    // "Outer" is already based on "Inner", so basing "Inner" on "Outer" would close a circle. The
    // two lines after it show that an unknown name is refused on either side.
    EXPECT_FALSE(suite->CanBeBasedOnStyle(innerName, Text("Outer")));
    EXPECT_FALSE(suite->CanBeBasedOnStyle(Text("Nobody"), Text("Outer")));
    EXPECT_FALSE(suite->CanBeBasedOnStyle(Text("Outer"), Text("Nobody")));
    EXPECT_NE(suite->QueryDialogLockState(Text("Outer")), nullptr);
}

// One list of names with the two answers expected for the list as a whole.
struct NamesCase {
    Names names;
    bool canModify, canDelete;
};

// A single name decides for the whole list: "Mine" with "Nobody" can be neither modified nor
// deleted, though "Mine" alone can be both. The empty list may be modified but not deleted, and a
// built-in style may be modified but not deleted.
TEST_F(ObjectStyleSuites, OnlyFoundStylesOtherThanTheRootCanChangeAndBuiltInOnesStay) {
    NewStyle("Mine");
    NewStyle("[Normal Graphics Frame]");
    Select(a);
    const auto suite = Abstract();
    const NamesCase cases[] = {
        {{}, true, false},
        {{Text("Mine")}, true, true},
        {{Text("Mine"), Text("Nobody")}, false, false},
        {{Text("[None]")}, false, false},
        {{Text("[Normal Graphics Frame]")}, true, false},
    };
    for (const auto& [names, canModify, canDelete] : cases) {
        EXPECT_EQ(suite->CanModifyObjectStyles(names), canModify) << names.size();
        EXPECT_EQ(suite->CanDeleteObjectStyles(names), canDelete) << names.size();
    }
    // With no names the position alone decides: 0, 1 and 2 are refused and 3 is the first allowed.
    // -1 is allowed as well, and a built-in style stays where it is even for position 5.
    for (const int32_t position : {0, 1, 2}) EXPECT_FALSE(suite->CanMoveObjectStyles({}, position));
    EXPECT_TRUE(suite->CanMoveObjectStyles({}, 3));
    EXPECT_TRUE(suite->CanMoveObjectStyles({Text("Mine")}, -1));
    EXPECT_FALSE(suite->CanMoveObjectStyles({Text("[Normal Graphics Frame]")}, 5));
}

// Numbers 1 and 3 are taken, so the next name is 2 and not 4. The numbering looks at the given
// hierarchy alone: in the empty group it starts again at 1, although the root group already has an
// "Object Style 1". Whatever the string held before is replaced.
TEST_F(ObjectStyleSuites, ANewStyleNameContinuesTheNumberingWithTheFirstGap) {
    NewStyle("Object Style 1");
    NewStyle("Object Style 3");
    Select(a);
    VoString name = Text("ignored");
    Abstract()->GetUniqueNewObjectStyleName(Styles()->GetRootHierarchy(), name);
    EXPECT_EQ(name, Text("Object Style 2"));
    EXPECT_FALSE(name.IsTranslatable());
    const auto empty = Query<IStyleGroupHierarchy>(database, NewGroup("Empty"));
    Abstract()->GetUniqueNewObjectStyleName(empty, name);
    EXPECT_EQ(name, Text("Object Style 1"));
}

// The items carry Second, First, Second, and the answer is Second, First: the order of first
// appearance, without repeats. Two different styles make the selection mixed, and a mixed
// selection reports no overrides and offers neither redefining nor creating a style.
TEST_F(ObjectStyleSuites, TheLayoutCacheNamesEachStyleOnceInSelectionOrder) {
    const UID first = NewStyle("First"), second = NewStyle("Second");
    const UIDRef c = Rectangle({40, 0, 50, 10});
    Apply(a, second);
    Apply(b, first);
    Apply(c, second);
    Select({a, b, c});
    const auto suite = Abstract();
    EXPECT_THAT(AppliedNames(*suite), ElementsAre(Text("Second"), Text("First")));
    EXPECT_THAT(LayoutCache()->GetAppliedStyleUIDs(), ElementsAre(second, first));
    EXPECT_TRUE(suite->IsSelectionMixed());
    EXPECT_TRUE(suite->GetOverriddenAttributes().empty());
    EXPECT_FALSE(suite->HasObjectStyleOverrides());
    EXPECT_FALSE(suite->CanRedefineObjectStyle());
    EXPECT_FALSE(suite->CanCreateObjectStyle());

    Select({a, c});
    EXPECT_THAT(AppliedNames(*suite), ElementsAre(Text("Second")));
    EXPECT_TRUE(suite->CanBreakLinkToObjectStyle());
    EXPECT_FALSE(suite->SelectionUsesNormalGridStyle());
    // The selection stays `a` and `c` while the link of `c` changes, so the suite has to notice a
    // change under an unchanged selection. `a` still has "Second", which shows that one item with
    // the grid style is enough.
    Apply(c, NewStyle("[Normal Grid]"));
    EXPECT_TRUE(suite->SelectionUsesNormalGridStyle());
    // A record that names no style counts as the root style, so the item shows "[None]" and does
    // not make the selection mixed.
    Apply(b, kInvalidUID);
    Select(b);
    EXPECT_THAT(AppliedNames(*suite), ElementsAre(Text("[None]")));
    EXPECT_FALSE(suite->IsSelectionMixed());
    EXPECT_TRUE(suite->CanCreateObjectStyle());
}

// The link is not removed but set to the root style, for every selected item, and undo must be
// able to restore it.
TEST_F(ObjectStyleSuites, BreakingTheLinkOfTheSelectionLinksItsItemsToTheRootStyle) {
    const UID style = NewStyle("Linked");
    // These locals hide the fixture's `a` and `b` for the rest of the test, so here both items are
    // rectangles.
    const UIDRef a = Rectangle({0, 0, 10, 10}), b = Rectangle({20, 0, 30, 10});
    Apply(a, style);
    Apply(b, style);
    Select({a, b});
    const auto suite = Abstract();
    ASSERT_TRUE(suite->CanBreakLinkToObjectStyle());
    ExpectUndoable([&] { EXPECT_EQ(suite->BreakLinkToObjectStyle(), kSuccess); });
    for (const UIDRef& item : {a, b}) {
        EXPECT_EQ(Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Get().uid, Styles()->GetRootStyleUID());
    }
}

// The lock sits on the story of the text frame, and the oval is affected because it is anchored in
// that story. Reading still works, so the style name is shown, but the item is no target for a
// change.
TEST_F(ObjectStyleSuites, ALockedItemShowsItsStyleButTakesNone) {
    const UID style = NewStyle("Mine");
    const UIDRef frame = TextFrame({0, 20, 50, 40});
    const UIDRef item = Anchor(Oval({0, 0, 5, 5}), frame);
    Apply(item, style);
    LockEditing(StoryOf(frame));
    Select(item);
    const auto suite = Abstract();
    EXPECT_THAT(AppliedNames(*suite), ElementsAre(Text("Mine")));
    EXPECT_FALSE(suite->HasObjectStyleTarget() || suite->CanApplyObjectStyle() || suite->CanBreakLinkToObjectStyle());
    // Nothing to apply to is no failure, whatever failed before.
    ErrorUtils::VoSetGlobalErrorCode(kFailure);
    ExpectNoChange([&] { EXPECT_EQ(suite->ApplyObjectStyle(Text("Mine"), false, false, false, false), kSuccess); });
    EXPECT_FALSE(ErrorUtils::HasFailed());
}

// Either veto is enough on its own. Each is lifted before the next is set, since otherwise the
// second round would prove nothing, and because the flags belong to the session and would reach
// later tests.
TEST_F(ObjectStyleSuites, TheHostsVetoesAndTheLockedStoriesOfInlinesRefuseAnApply) {
    Select(a);
    const auto suite = Abstract();
    EXPECT_TRUE(suite->CanApplyObjectStyle());
    for (const VoIID veto : {IID_ISTYLEAPPLYVETO, IID_ISECONDSTYLEAPPLYVETO}) {
        QuerySession<IBoolData>(veto)->Set(true);
        EXPECT_FALSE(suite->CanApplyObjectStyle());
        QuerySession<IBoolData>(veto)->Set(false);
    }
    const UIDRef frame = TextFrame({0, 20, 50, 40});
    const UIDRef inline_ = Anchor(Rectangle({0, 0, 5, 5}), frame);
    LockEditing(StoryOf(frame));
    Select(inline_);
    EXPECT_FALSE(suite->CanApplyObjectStyle());
    // One item that can take the style is enough: the locked inline alone refuses, but together
    // with `a` the selection accepts.
    Select({inline_, a});
    EXPECT_TRUE(suite->CanApplyObjectStyle());
}

// Goes through the reasons for a refusal one after the other: an unknown name, a missing argument,
// a base that is not found, a style based on itself, and a redefinition without overrides.
// Assertions raised on the way are expected right after the calls that cause them.
TEST_F(ObjectStyleSuites, RefusedActionsChangeNothing) {
    const UID mine = NewStyle("Mine");
    NewStyle("Other");
    Apply(a, mine);
    Apply(b, mine);
    Select(a);
    const auto suite = Abstract();
    const auto info = CreateObject<IObjectStyleInfo>(kObjectStyleAttrTargetBoss);
    const auto target = CreateObject<IVoUnknown>(kObjectStyleAttrTargetBoss, IID_IVOUNKNOWN);
    ExpectActionsRefuse(*suite, "Nobody", "Mine");
    ExpectNoChange([&] {
        EXPECT_EQ(suite->NewObjectStyle(nullptr, target, kInvalidUID, -1), kFailure);
        EXPECT_EQ(suite->NewObjectStyle(info, nullptr, kInvalidUID, -1), kFailure);
        EXPECT_EQ(suite->EditObjectStyle(info, nullptr, Text("Mine"), 0), kFailure);
    });
    ExpectAssertion("iObjectStyleInfo != nil || target != nil");
    ExpectNoChange([&] {
        // The transient string names the style to be based on. "Nobody" is not found, so both
        // creating and editing stop before they change anything.
        info->SetTransientString(Text("Nobody"));
        EXPECT_EQ(suite->NewObjectStyle(info, target, kInvalidUID, -1), kFailure);
        EXPECT_EQ(suite->EditObjectStyle(info, target, Text("Mine"), 0), kFailure);
        ExpectAssertion("basedOn != kInvalidUID");
        // A style cannot be based on itself.
        info->SetTransientString(Text("Mine"));
        EXPECT_EQ(suite->EditObjectStyle(info, target, Text("Mine"), 0), kFailure);
        ExpectAssertion("CanBeBasedOn");
        // `a` is linked to "Mine" and has no overrides against it, so there is nothing to redefine
        // the style with.
        EXPECT_EQ(suite->RedefineObjectStyle(), kFailure);
        ExpectAssertion("this->CanRedefineObjectStyle()");
    });

    // Two styles on the selection: clearing would give all the items the last of them.
    Apply(b, NewStyle("Third"));
    Select({a, b});
    ExpectNoChange([&] {
        // Here refusing means doing nothing and reporting success, unlike the failures above. `a`
        // must still be linked to "Mine" afterwards.
        EXPECT_EQ(suite->ClearObjectStyleOverrides(), kSuccess);
        EXPECT_EQ(suite->ClearAttributesNotDefinedInStyle(), kSuccess);
    });
    EXPECT_EQ(Query<IUIDData>(a, IID_IOBJECTSTYLEUIDDATA)->Get().uid, mine);
}

// Groups and styles live in the same tree, so a lookup by name can come upon a group. It must then
// behave as if the name were unknown, both for a layout selection and for the defaults.
TEST_F(ObjectStyleSuites, AGroupsNameFindsNoStyle) {
    NewGroup("G");
    const UID copy = NewStyle("Copy");
    // Gives "Copy" a category, so a copy that wrongly took the group as its source and replaced
    // the categories with nothing would show up as a change.
    InOneStep([&] { Query<IObjStylesAttrCategoriesList>(database, copy)->AddCategory(kObjStylesObscCategory); });
    Select(a);
    const auto suite = Abstract();
    EXPECT_FALSE(suite->CanModifyObjectStyles({Text("G")}));
    EXPECT_FALSE(suite->CanDeleteObjectStyles({Text("G")}));
    EXPECT_EQ(suite->GetObjectStyleIndex(Text("G")), -1);
    EXPECT_EQ(suite->CreateTargetFromStyle(Text("G")), nullptr);
    ExpectActionsRefuse(*suite, "G", "Copy");
    SelectNothing();
    ExpectNoChange([&] { EXPECT_EQ(Abstract()->ApplyObjectStyle(Text("G"), false, true, false, false), kFailure); });
}

// Asking for overrides or for a mixed selection fills the cache and makes it valid. Each block
// fills it in this way, causes one kind of change, and expects it to be invalid again.
TEST_F(ObjectStyleSuites, TheCacheForgetsOnSelectionChangesAttributeChangesAndUndo) {
    const UID mine = NewStyle("Mine");
    Apply(a, mine);
    Select(a);
    const auto cache = LayoutCache();
    cache->HasOverrides();
    EXPECT_TRUE(cache->IsValid());

    const auto extension = Query<ISelectionExtension>(LayoutSuite<IVoUnknown>(), ExtensionIID(IID_IOBJECTSTYLESUITE));
    SuiteBroadcast broadcast;
    // The same change is sent twice, but the broadcast lists the suite once.
    for (int twice = 0; twice < 2; ++twice) {
        extension->SelectionAttributeChanged(&broadcast, kSelectionItemsChange, {{}, IID_ILOCKPOSITION});
    }
    EXPECT_THAT(broadcast, ElementsAre(IID_IOBJECTSTYLESUITE));
    EXPECT_FALSE(cache->IsValid());
    cache->IsSelectionMixed();
    // A change of another kind is no news for the style panel, but the cache still forgets.
    extension->SelectionAttributeChanged(&broadcast, kSelectionItemsChange, {{}, IID_IBOOLDATA});
    EXPECT_FALSE(cache->IsValid());
    EXPECT_EQ(broadcast.size(), 1u);
    cache->IsSelectionMixed();
    // Without a broadcast to write to there is an assertion, but the cache must still be emptied,
    // or it would go on answering with old values.
    extension->SelectionAttributeChanged(nullptr, kSelectionItemsChange, {{}, IID_ILOCKPOSITION});
    ExpectAssertion("broadcastData is nil");
    EXPECT_FALSE(cache->IsValid());

    cache->IsSelectionMixed();
    Select(b);
    EXPECT_FALSE(cache->IsValid());
    EXPECT_THAT(cache->GetAppliedStyleNames(), ElementsAre(Text("[None]")));
    // Asking for the names alone does not make the cache valid, because it then holds only a part
    // of what it can answer.
    EXPECT_FALSE(cache->IsValid());

    Select(a);
    cache->IsSelectionMixed();
    Apply(b, mine);
    // Takes back the last step, which is the link of `b`. The link of `a` was set in an earlier
    // step and stays, so the names read afterwards are still "Mine".
    Undo();
    EXPECT_FALSE(cache->IsValid());
    EXPECT_THAT(cache->GetAppliedStyleNames(), ElementsAre(Text("Mine")));
}

// An announcement belongs to the change from holding something to holding nothing. An empty cache
// has nothing to lose, so repeated calls of `Invalidate` or `Reset` stay silent.
TEST_F(ObjectStyleSuites, AnInvalidationIsAnnouncedOnce) {
    const auto cache = CreateObject<IObjectStylesSelectionCache>("CountedSelection"_class);
    const auto notifier = Query<CountingNotifier>(cache, IID_ITARGETCHANGENOTIFIER);
    Query<ILayoutTarget>(cache)->Initialize(database);
    Query<ILayoutTarget>(cache)->SetItems(UIDList{a, b});
    // Leaves out whatever the setup of the target has announced.
    notifier->count = 0;
    cache->Invalidate();
    EXPECT_EQ(notifier->count, 0);
    EXPECT_THAT(cache->GetAppliedStyleNames(), ElementsAre(Text("[None]")));
    EXPECT_FALSE(cache->IsValid());
    // The names have been read, so there is something to forget although the cache is not valid.
    // The first call announces that, the second finds the cache empty, and the count is 1.
    cache->Invalidate();
    cache->Invalidate();
    EXPECT_EQ(notifier->count, 1);
    cache->GetAppliedStyleNames();
    EXPECT_EQ(cache->GetAppliedStyleUIDs().size(), 1u);
    cache->Reset();
    cache->Reset();
    EXPECT_EQ(notifier->count, 2);
    // Reading the UIDs does not work them out again: after the reset they stay empty, whereas
    // reading the names fills them.
    EXPECT_TRUE(cache->GetAppliedStyleUIDs().empty());
}

// A text selection shows the default text frame style, not a style of the frame it is in. Actions
// on it succeed without doing anything, and questions about the style list are still answered.
TEST_F(ObjectStyleSuites, TextShowsTheDefaultTextFrameStyleAndTakesNothing) {
    const UID text = NewStyle("Body");
    InOneStep([&] { Styles()->SetDefaultTextFrameStyleUID(text); });
    const UIDRef frame = TextFrame({0, 20, 50, 40});
    SelectText(frame, 0, 0);
    const auto suite = Abstract();
    EXPECT_THAT(AppliedNames(*suite), ElementsAre(Text("Body")));
    EXPECT_FALSE(suite->IsSelectionMixed() || suite->HasObjectStyleOverrides() || suite->CanApplyObjectStyle() ||
                 suite->CanRedefineObjectStyle() || suite->CanClearAttributesNotDefinedInStyle());
    ExpectNoChange([&] {
        EXPECT_EQ(suite->ApplyObjectStyle(Text("Body"), false, true, false, false), kSuccess);
        EXPECT_EQ(suite->ClearObjectStyleOverrides(), kSuccess);
        EXPECT_EQ(suite->RedefineObjectStyle(), kSuccess);
        EXPECT_EQ(suite->BreakLinkToObjectStyle(), kSuccess);
    });
    EXPECT_EQ(suite->GetObjectStyleCount(), 5);  // The root style, the three normal styles and this one.
}

// Without flags the general default style is shown, with the grid flag the one for grids. The text
// flag is then added while the grid flag is still set, and the text style wins.
TEST_F(ObjectStyleSuites, TheDefaultSelectionStandsForTheStyleItsFlagsChoose) {
    const UID graphic = NewStyle("Graphic"), text = NewStyle("Text"), grid = NewStyle("Grid");
    InOneStep([&] {
        Styles()->SetDefaultStyleUID(graphic);
        Styles()->SetDefaultTextFrameStyleUID(text);
        Styles()->SetDefaultGridStyleUID(grid);
    });
    SelectNothing();
    const auto suite = Abstract();
    const auto cache = Query<IObjectStylesSelectionCache>(workspace);
    EXPECT_THAT(AppliedNames(*suite), ElementsAre(Text("Graphic")));
    EXPECT_TRUE(suite->CanCreateObjectStyle() && suite->CanApplyObjectStyle());
    EXPECT_FALSE(suite->IsSelectionMixed() || suite->CanBreakLinkToObjectStyle());
    Query<IBoolData>(workspace, IID_IGRIDSTYLEDEFAULTFLAG)->Set(true);
    // The flag is written directly and not by a command, so the cache is told by hand to forget
    // before the next question.
    cache->Invalidate();
    EXPECT_THAT(AppliedNames(*suite), ElementsAre(Text("Grid")));
    Query<IBoolData>(workspace, IID_ITEXTSTYLEDEFAULTFLAG)->Set(true);
    cache->Invalidate();
    EXPECT_THAT(AppliedNames(*suite), ElementsAre(Text("Text")));
    ExpectNoChange([&] { EXPECT_EQ(suite->ApplyObjectStyle(Text("Nobody"), false, true, false, false), kFailure); });
}

// Gives -1 when the item has no stroke weight of its own. No test paints that value, so a missing
// attribute cannot pass for an expected weight.
VoReal WeightOf(const UIDRef& item) {
    return Query<IGraphicAttributeOwner>(item)->Get<VoReal>(kStrokeWeightAttrBoss).value_or(-1);
}

// Puts the weight on the items themselves, not on a style, so it becomes an override once it
// differs from the style's value. A failed assertion leaves just this helper, and the calling test
// goes on.
void Paint(const UIDList& items, VoReal weight) {
    ASSERT_EQ(Utils<IGraphicAttributeUtils>()->ApplyAttributes({MakeAttribute(kStrokeWeightAttrBoss, weight)}, items),
              kSuccess);
}

// No name is given, so the suite picks the first free one, which is "Object Style 2" as 1 is
// taken. The style takes the weight 4 from `a`, so applying it back to `a` leaves no overrides.
TEST_F(ObjectStyleSuites, AStyleFromTheSelectionTakesItsValuesAndItsOneStyle) {
    NewStyle("Object Style 1");
    Paint(a, 4);
    Select(a);
    const auto suite = Abstract();
    VoString created;
    ExpectUndoable([&] { EXPECT_EQ(suite->NewObjectStyleFromSelection({}, &created, kInvalidUID, -1), kSuccess); });
    EXPECT_EQ(created, Text("Object Style 2"));
    const UID style = Styles()->FindByName(created);
    ASSERT_NE(style, kInvalidUID);
    EXPECT_EQ(Query<IObjectStyleInfo>(database, style)->GetBasedOn(), Root());

    ExpectUndoable([&] { EXPECT_EQ(suite->ApplyObjectStyle(created, false, true, false, false), kSuccess); });
    EXPECT_THAT(AppliedNames(*suite), ElementsAre(created));
    EXPECT_FALSE(suite->HasObjectStyleOverrides() || suite->CanRedefineObjectStyle());

    // A style from a selection that shows one style is based on it.
    Apply(b, style);
    Select(b);
    VoString second;
    EXPECT_EQ(suite->NewObjectStyleFromSelection(Text("Child"), &second, kInvalidUID, -1), kSuccess);
    EXPECT_EQ(second, Text("Child"));
    EXPECT_EQ(Query<IObjectStyleInfo>(database, Styles()->FindByName(second))->GetBasedOn(), style);
}

// The style has a name but is never added to a group. The item can therefore show the name while a
// search for it finds nothing, and the new style falls back to the root as its base.
TEST_F(ObjectStyleSuites, AStyleFromASelectionWhoseStyleIsFoundByNoNameIsBasedOnTheRoot) {
    UID outside;
    InOneStep([&] {
        outside = database->NewUID(kObjectStyleBoss);
        Query<IObjectStyleInfo>(database, outside)->SetName(Text("Outside the tree"), false);
    });
    Apply(a, outside);
    Select(a);
    const auto suite = Abstract();
    ASSERT_THAT(AppliedNames(*suite), ElementsAre(Text("Outside the tree")));
    VoString created;
    EXPECT_EQ(suite->NewObjectStyleFromSelection(Text("New"), &created, kInvalidUID, -1), kSuccess);
    ExpectAssertion("baseAttrs");  // The graphic handler, too, finds no style to take what the selection lacks from.
    EXPECT_EQ(Query<IObjectStyleInfo>(database, Styles()->FindByName(created))->GetBasedOn(), Root());
}

// "Thick" starts with the weight 4 of `a`. Painting 9 makes an override, and clearing brings 4
// back. Painted again, the 9 is redefined into the style instead, so `b`, still at 4, gets 9 when
// the style is applied to it.
TEST_F(ObjectStyleSuites, OverridesAreRedefinedIntoTheStyleOrCleared) {
    Paint({a, b}, 4);
    Select(a);
    const auto suite = Abstract();
    VoString name;
    ASSERT_EQ(suite->NewObjectStyleFromSelection(Text("Thick"), &name, kInvalidUID, -1), kSuccess);
    ASSERT_EQ(suite->ApplyObjectStyle(name, false, true, false, false), kSuccess);
    Paint(a, 9);
    EXPECT_TRUE(suite->HasObjectStyleOverrides());
    EXPECT_TRUE(suite->HasOverridesAgainstStyleName(name));
    EXPECT_FALSE(suite->GetOverriddenAttributes().empty());

    // Clearing passes the style's categories, so the override goes.
    ExpectUndoable([&] { EXPECT_EQ(suite->ClearObjectStyleOverrides(), kSuccess); });
    EXPECT_EQ(WeightOf(a), 4.0);
    EXPECT_FALSE(suite->HasObjectStyleOverrides());

    // A change of what the item looks like is heard.
    EXPECT_TRUE(LayoutCache()->IsValid());
    Paint(a, 9);
    EXPECT_FALSE(LayoutCache()->IsValid());
    EXPECT_TRUE(suite->CanRedefineObjectStyle());
    ExpectUndoable([&] { EXPECT_EQ(suite->RedefineObjectStyle(), kSuccess); });
    EXPECT_FALSE(suite->HasObjectStyleOverrides());
    Select(b);
    ASSERT_EQ(suite->ApplyObjectStyle(name, false, true, false, false), kSuccess);
    EXPECT_EQ(WeightOf(b), 9.0);
}

// The style to be based on is passed as a name in the transient string, not as a UID. The edit
// looks it up and writes the result both to the style in the document and to the `info` that the
// caller passed.
TEST_F(ObjectStyleSuites, AnEditWithATransientStringRebasesTheStyle) {
    const UID base = NewStyle("Base"), edited = NewStyle("Edited");
    Select(a);
    const auto suite = Abstract();
    const auto target = suite->CreateTargetFromStyle(Text("Edited"));
    ASSERT_TRUE(target);
    const auto info = Query<IObjectStyleInfo>(target);
    info->SetName(Text("Edited"), false);
    info->SetTransientString(Text("Base"));
    ExpectUndoable([&] { EXPECT_EQ(suite->EditObjectStyle(info, target, Text("Edited"), 0), kSuccess); });
    EXPECT_EQ(info->GetBasedOn(), base);
    EXPECT_EQ(Query<IObjectStyleInfo>(database, edited)->GetBasedOn(), base);
    EXPECT_EQ(suite->GetBasedOnStyleName(Text("Edited")), Text("Base"));

    // The same from the defaults, through the command that edits for them.
    SelectNothing();
    info->SetTransientString(Text("[None]"));
    ExpectUndoable([&] { EXPECT_EQ(suite->EditObjectStyle(info, target, Text("Edited"), 0), kSuccess); });
    EXPECT_EQ(Query<IObjectStyleInfo>(database, edited)->GetBasedOn(), Root());
}

TEST_F(ObjectStyleSuites, ApplyingToTheDefaultsChangesTheDefaultThatTheFlagsChoose) {
    const UID graphic = NewStyle("Graphic"), text = NewStyle("Text");
    // All three defaults start at the root style, so a default that changes by mistake can be told
    // from one that was left alone.
    InOneStep([&] {
        Styles()->SetDefaultStyleUID(Root());
        Styles()->SetDefaultTextFrameStyleUID(Root());
        Styles()->SetDefaultGridStyleUID(Root());
    });
    SelectNothing();
    const auto suite = Abstract();
    ExpectUndoable([&] { EXPECT_EQ(suite->ApplyObjectStyle(Text("Graphic"), false, true, false, false), kSuccess); });
    EXPECT_EQ(Styles()->GetDefaultStyleUID(), graphic);
    EXPECT_EQ(Styles()->GetDefaultTextFrameStyleUID(), Root());
    // With both flags set the text default is the one that changes, and the grid default stays at
    // the root: the same precedence as when the applied style is shown.
    Query<IBoolData>(workspace, IID_ITEXTSTYLEDEFAULTFLAG)->Set(true);
    Query<IBoolData>(workspace, IID_IGRIDSTYLEDEFAULTFLAG)->Set(true);
    ExpectUndoable([&] { EXPECT_EQ(suite->ApplyObjectStyle(Text("Text"), false, true, false, false), kSuccess); });
    EXPECT_EQ(Styles()->GetDefaultTextFrameStyleUID(), text);
    EXPECT_EQ(Styles()->GetDefaultGridStyleUID(), Root());
}

TEST_F(ObjectStyleSuites, TheDefaultStylesAreSetByName) {
    const UID mine = NewStyle("Mine");
    InOneStep([&] { Styles()->SetDefaultStyleUID(Root()); });
    Select(a);
    const auto suite = Abstract();
    ExpectUndoable([&] { EXPECT_EQ(suite->SetDefaultGraphicFrameStyle(Text("Mine")), kSuccess); });
    EXPECT_EQ(Styles()->GetDefaultStyleUID(), mine);
    EXPECT_EQ(suite->GetDefaultGraphicFrameStyleName(), Text("Mine"));
    ExpectUndoable([&] { EXPECT_EQ(suite->SetDefaultTextFrameStyle(Text("Mine")), kSuccess); });
    EXPECT_EQ(suite->GetDefaultTextFrameStyleName(), Text("Mine"));
}

// An unknown name among the styles to copy to is passed over, and the call still succeeds. An
// unknown source makes it fail, as the refusal tests show. Applying "Copy" to `b` proves that the
// weight 6 arrived in the style.
TEST_F(ObjectStyleSuites, CopiedAttributesAreOneStepThatSkipsUnknownNames) {
    Paint(a, 6);
    Select(a);
    const auto suite = Abstract();
    VoString source;
    ASSERT_EQ(suite->NewObjectStyleFromSelection(Text("Source"), &source, kInvalidUID, -1), kSuccess);
    NewStyle("Copy");
    EXPECT_EQ(ExpectUndoable([&] {
                  EXPECT_EQ(suite->CopyStyleAttributesToObjectStyles({Text("Nobody"), Text("Copy")}, source), kSuccess);
              }),
              Text("Delete Object Style"));
    Select(b);
    ASSERT_EQ(suite->ApplyObjectStyle(Text("Copy"), false, true, false, false), kSuccess);
    EXPECT_EQ(WeightOf(b), 6.0);
}

// The style has weight 4 and `a` is painted with 9 before each apply. The 9 survives when the
// preference is off, and when it is on but the call ignores it. Only with the preference on and
// heeded is the override cleared, which gives 4.
TEST_F(ObjectStyleSuites, TheSessionsPreferenceDecidesWhetherAnApplyClearsOverrides) {
    Paint(a, 4);
    Select(a);
    const auto suite = Abstract();
    VoString name;
    ASSERT_EQ(suite->NewObjectStyleFromSelection(Text("Thick"), &name, kInvalidUID, -1), kSuccess);
    ASSERT_EQ(suite->ApplyObjectStyle(name, false, true, false, false), kSuccess);
    const auto clears = QuerySession<IBoolData>(IID_IOBJSTYLEAPPLYCATEGORIESPREF);
    struct Case {
        bool preference, ignorePreference;
        VoReal weight;
    };
    for (const auto& [preference, ignorePreference, weight] :
         {Case{false, false, 9}, Case{true, true, 9}, Case{true, false, 4}}) {
        Paint(a, 9);
        clears->Set(preference);
        EXPECT_EQ(suite->ApplyObjectStyle(name, false, ignorePreference, false, false), kSuccess);
        EXPECT_EQ(WeightOf(a), weight) << preference << ignorePreference;
    }
    // The preference belongs to the session and not to the document, so it is switched off again
    // for the tests that follow.
    clears->Set(false);
}

// The default changes between two text selections in different frames. The second must show
// "Notes", so an answer kept from the first selection would be caught.
TEST_F(ObjectStyleSuites, ANewTextSelectionIsAskedAfresh) {
    const UID body = NewStyle("Body"), notes = NewStyle("Notes");
    InOneStep([&] { Styles()->SetDefaultTextFrameStyleUID(body); });
    const UIDRef frame = TextFrame({0, 20, 50, 40});
    SelectText(frame, 0, 0);
    EXPECT_THAT(AppliedNames(*Abstract()), ElementsAre(Text("Body")));
    InOneStep([&] { Styles()->SetDefaultTextFrameStyleUID(notes); });
    SelectText(TextFrame({0, 50, 50, 70}), 0, 0);
    EXPECT_THAT(AppliedNames(*Abstract()), ElementsAre(Text("Notes")));
}

}  // namespace
