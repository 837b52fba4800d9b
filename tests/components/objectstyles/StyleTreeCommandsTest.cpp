/*
 * Checks how a document's object styles and style groups behave as one ordered tree when they are
 * made, copied, moved, sorted, renamed, replaced, loaded or unlinked. The fixture builds styles
 * told apart by stroke weight, so a weight read back from a copy or a page item shows whose
 * definition it got. Tests keep the UIDs that the helpers return, run an operation through a
 * facade or a raw command inside a check for undo or for no change, and then read the tree back as
 * names, paths, parents and based-on styles. Calls that also raise an assertion are followed by a
 * check of its text. The tests work on the fixture's document, and a few open a second one to try
 * nodes from a foreign database.
 */
#include <algorithm>
#include <string>

#include "document/Documents.h"

#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ErrorUtils.h"
#include "host/document/IDocument.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/ISelectivelyLoadStyleCmdData.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleCmdData.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/IPrivateObjectStylesFacade.h"
#include "pageitems/objectstyles/ObjectStyleCmdData.h"
#include "styles/NamedGrids.h"
#include "support/DocumentFixture.h"

namespace {

using ::testing::ElementsAre;

/// Styles of one stroke weight each, in groups, and the page items that use them.
class StyleTreeCommands : public DocumentFixture {
protected:
    // The result is dropped on purpose: asking here, before a test body runs, keeps whatever a
    // first access does out of the steps that the tests check for changes.
    StyleTreeCommands() { Styles().GetRootStyleUID(); }

    // The reference outlives the pointer that Query returned, so it holds only as long as the
    // workspace object itself.
    IStyleGroupManager& Styles() const { return *Query<IStyleGroupManager>(workspace); }
    static IStyleGroupManager& Styles(const UIDRef& ws) { return *Query<IStyleGroupManager>(ws); }
    UID Root() const { return Styles().GetRootStyleUID(); }

    /// At the end of `group` (the root group for none), based on `basedOn` (the root style for none).
    UID NewStyle(const char16_t* name, VoReal weight, UID basedOn = kInvalidUID, UID group = kInvalidUID) {
        // The target boss carries the new style's attributes. The frame defaults go in first, so
        // that the swatches and the weight given afterwards are what the style ends up with.
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        utils->EnableAllCategories(target);
        utils->FillTargetWithGraphicFrameDefaults(ws, target, false);
        const UID black = Utils<ISwatchUtils>()->GetBlackSwatchUID(database);
        for (const ClassID swatch : {kFillSwatchAttrBoss, kGapSwatchAttrBoss}) Give(target, swatch, black);
        Give(target, kStrokeWeightAttrBoss, weight);
        // An invalid UID counts as false, so leaving out `basedOn` picks the root style.
        const UID base = basedOn ? basedOn : Root();
        // EXPECT and not ASSERT, because an ASSERT macro returns without a value and cannot stand
        // in a function that returns a UID. After a failure the lookup below still runs.
        EXPECT_EQ(facade->NewObjectStyle(target, ws, VoString(name), base, false, kVirtualNullKey, 0, group, -1),
                  kSuccess);
        // The facade reports no UID, so the new style is looked up by name in its parent. The name
        // must therefore be new among that parent's children, or the lookup may give the other
        // child; a test that wants two equal names has to rename one afterwards.
        const auto parent = group ? Query<IStyleGroupHierarchy>(database, group) : Styles().GetRootHierarchy();
        return parent->FindByName(VoString(name));
    }

    // The attribute is built from the type of `value`, so a weight has to arrive as a VoReal and a
    // swatch as a UID. The class is passed twice, once to build the attribute and once as the key
    // it is applied under.
    template <class Value>
    static void Give(const IVoUnknown* target, ClassID attribute, Value value) {
        Query<IObjectAttributeList>(target, IID_IGFXOBJECTATTRIBUTELIST)
            ->ApplyAttribute(MakeAttribute(attribute, value), attribute);
    }

    // Appends the group to `parent`, or to the root group for none. The name should be free there:
    // for a name that a group already has, the call gives back that group and raises an assertion.
    UID NewGroup(const char16_t* name, UID parent = kInvalidUID) const {
        UID group;
        EXPECT_EQ(Utils<IPrivateObjectStylesFacade>()->CreateStyleGroup(ws, VoString(name), parent, -1, &group),
                  kSuccess);
        return group;
    }

    // The default bounds lie on the page, which the test of broken links relies on; it passes
    // negative bounds to get an item on the pasteboard.
    UIDRef StyledItem(UID style, const VoRect& bounds = {0, 0, 10, 10}, const UIDRef& parent = {}) {
        const UIDRef item = Rectangle(bounds, parent);
        EXPECT_EQ(facade->ApplyObjectStyle({item}, ws, style, {}, false), kSuccess);
        return item;
    }

    // Serves page items and styles alike, since the two keep attributes behind different
    // interfaces. The item's interface is tried first, and an object without it is read as a
    // style. A result of -1 means that the weight is not set there, which no weight used here can
    // be mistaken for.
    VoReal WeightOf(const UIDRef& itemOrStyle) const {
        if (const auto owner = Query<IGraphicAttributeOwner>(itemOrStyle)) {
            return owner->Get<VoReal>(kStrokeWeightAttrBoss).value_or(-1);
        }
        // The query asks for the real-number interface by its ID, and that is what makes the
        // static cast below valid.
        const auto attribute = Query<IObjectAttributeList>(itemOrStyle, IID_IGFXOBJECTATTRIBUTELIST)
                                   ->QueryByClassID(kStrokeWeightAttrBoss, IID_IATTRREALDATA);
        return attribute ? static_cast<const IAttrRealData*>(attribute.get())->Get() : -1;
    }
    // A bare UID means nothing without its database, so this form suits only styles of the
    // fixture's document.
    VoReal WeightOf(UID style) const { return WeightOf(UIDRef{database, style}); }

    // Sets the weight on the item itself and not on its style, which gives the item a local
    // difference from the style.
    static void SetWeight(const UIDRef& item, VoReal weight) {
        EXPECT_EQ(
            Utils<IGraphicAttributeUtils>()->ApplyAttributes({MakeAttribute(kStrokeWeightAttrBoss, weight)}, item),
            kSuccess);
    }

    UID AppliedStyleOf(const UIDRef& item) const { return Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Get().uid; }
    UID BasedOn(UID style) const { return Query<IObjectStyleInfo>(database, style)->GetBasedOn(); }
    std::u16string NameOf(UID style) const {
        return Query<IStyleGroupHierarchy>(database, style)->GetName(false).Text();
    }
    // Names from the root group down, in the form that Path builds, so the two can be compared
    // directly.
    std::u16string PathOf(UID style) const {
        return Query<IStyleGroupHierarchy>(database, style)->GetFullPath(false).Text();
    }
    UID ParentOf(UID node) const { return Query<IStyleGroupHierarchy>(database, node)->GetParentUID(); }

    /// The names of a group's children, in order; the root group's first is "[None]".
    std::vector<std::u16string> ChildrenOf(UID group = kInvalidUID) const {
        const auto node = group ? Query<IStyleGroupHierarchy>(database, group) : Styles().GetRootHierarchy();
        std::vector<std::u16string> names;
        for (int32_t n = 0; n < node->GetChildCount(); ++n) names.push_back(node->QueryChild(n)->GetName(false).Text());
        return names;
    }

    // Puts a separator between names but none in front, so {"Group", "Inner"} becomes Group,
    // separator, Inner, and a single name stays as it is.
    static std::u16string Path(std::initializer_list<std::u16string> names) {
        std::u16string path;
        for (const auto& name : names) path += (path.empty() ? u"" : std::u16string(1, kStylePathSeparator)) + name;
        return path;
    }

    /// The root group's children as a new document shows them, then `rest`.
    static std::vector<std::u16string> Top(std::initializer_list<std::u16string> rest) {
        // The order matters, because tests compare whole lists. Once a test moves one of these
        // four out of the root group, it has to spell out the list itself.
        std::vector<std::u16string> names{u"[None]", u"[Normal Graphics Frame]", u"[Normal Text Frame]",
                                          u"[Normal Grid]"};
        names.insert(names.end(), rest);
        return names;
    }

    // Keeps the given order, which the move tests depend on.
    UIDList List(std::initializer_list<UID> uids) const { return UIDList(database, std::vector<UID>(uids)); }

    /// A style at the top of a new document beside the fixture's, whose workspace `other` then names.
    UIDRef ForeignStyle(const char16_t* name, UIDRef& other) const {
        const UIDRef document = Documents::New();
        // The caller's `other` is set before the style is made, because the calls below need that
        // workspace and not the fixture's.
        other = QueryDocument(document.database)->GetDocWorkSpace();
        const auto styles = Query<IStyleGroupManager>(other);
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        utils->EnableAllCategories(target);
        utils->FillTargetWithGraphicFrameDefaults(other.FindBoss(), target, false);
        // Based on the other document's own root style. It gets no particular weight, as the tests
        // use it for its name and its place.
        EXPECT_EQ(facade->NewObjectStyle(target, other.FindBoss(), VoString(name), styles->GetRootStyleUID(), false,
                                         kVirtualNullKey, 0, kInvalidUID, -1),
                  kSuccess);
        // Returned together with its database, because the same UID number may stand for something
        // else in the fixture's document.
        return {other.database, styles->FindByName(VoString(name))};
    }

    const Utils<IObjectStylesUtils> utils;
    const Utils<Facade::IObjectStylesFacade> facade;
    // The facade takes the workspace as an object and not as a UIDRef. The base fixture is
    // constructed before this member, so `workspace` is ready to be used here.
    const InterfacePtr<IVoUnknown> ws{workspace.FindBoss()};
};

// Copies one style inside a group, one at the top and one that does not exist, all in one call, so
// that the results can be matched to the inputs by index.
TEST_F(StyleTreeCommands, DuplicatesStandLastInTheirGroupBasedOnWhatTheOriginalIsBasedOnAndTheCallerLearnsTheirPaths) {
    const UID group = NewGroup(u"Group");
    const UID base = NewStyle(u"Base", 1);
    const UID inner = NewStyle(u"Inner", 4, base, group);
    // Stands behind the original, so that a copy placed right after Inner could be told from one
    // placed last in the group.
    NewStyle(u"After", 1, kInvalidUID, group);
    const UID outer = NewStyle(u"Outer", 2);
    // Gives the original a shortcut, so that the check for a null key on its copy means something.
    InOneStep([&] { Query<IObjectStyleInfo>(database, outer)->SetKeyboardShortcut(VirtualKey{'K'}, 2); });

    std::vector<VoString> created;
    // The missing name does not fail the call or hold up the others: its slot in `created` stays
    // as an empty string, which keeps index 2 of the output in line with index 2 of the input.
    ExpectUndoable([&] {
        EXPECT_EQ(facade->DuplicateObjectStyles(
                      ws, {VoString(Path({u"Group", u"Inner"})), VoString(u"Outer"), VoString(u"Missing")}, created),
                  kSuccess);
    });
    ExpectAssertion("Caller's input object style ref is empty");
    ASSERT_EQ(created.size(), 3u);
    EXPECT_EQ(created[0].Text(), Path({u"Group", u"Inner copy"}));
    EXPECT_EQ(created[1].Text(), u"Outer copy");
    EXPECT_TRUE(created[2].IsEmpty()) << "no copy of a style that is not there";
    EXPECT_THAT(ChildrenOf(group), ElementsAre(u"Inner", u"After", u"Inner copy"));

    const UID innerCopy = Styles().FindByName(created[0]);
    const UID outerCopy = Styles().FindByName(created[1]);
    // The copy is a sibling of its original in the based-on chain and not its child: Inner is
    // based on Base, and so is Inner copy.
    EXPECT_EQ(BasedOn(innerCopy), base);
    EXPECT_EQ(WeightOf(innerCopy), 4);
    EXPECT_EQ(BasedOn(outerCopy), Root());
    int16_t modifiers = -1;
    EXPECT_EQ(Query<IObjectStyleInfo>(database, outerCopy)->GetKeyboardShortcut(modifiers), kVirtualNullKey);
    EXPECT_EQ(ChildrenOf().back(), u"Outer copy");
    EXPECT_NE(inner, innerCopy);
}

// The same name is asked for twice in one call, so the second copy has to see the name that the
// first has just taken.
TEST_F(StyleTreeCommands, ACopyOfTheRootStyleIsAStyleBasedOnTheRootAndAnotherCopyGetsTheNextName) {
    std::vector<VoString> created;
    EXPECT_EQ(facade->DuplicateObjectStyles(ws, {VoString(u"[None]"), VoString(u"[None]")}, created), kSuccess);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0].Text(), u"[None] copy");
    EXPECT_EQ(created[1].Text(), u"[None] copy 2");
    // The root style has no based-on style to pass on, so its copy is based on the root itself.
    EXPECT_EQ(BasedOn(Styles().FindByName(created[0])), Root());
    EXPECT_EQ(ChildrenOf(), Top({u"[None] copy", u"[None] copy 2"})) << "the root shows once";
}

// Covers a based-on style inside the group, one outside it, and one reached from a nested group.
TEST_F(StyleTreeCommands, ADuplicatedGroupFollowsItsOriginalAndItsCopiesAreBasedOnEachOther) {
    const UID outside = NewStyle(u"Outside", 1);
    const UID group = NewGroup(u"Group");
    const UID first = NewStyle(u"First", 2, kInvalidUID, group);
    NewStyle(u"Second", 3, first, group);
    NewStyle(u"Third", 4, outside, group);
    const UID nested = NewGroup(u"Nested", group);
    NewStyle(u"Fourth", 5, first, nested);
    // Shows where the copy goes: a duplicated group lands right behind its original and before
    // Last, while a duplicated style goes to the end of its parent.
    NewGroup(u"Last");

    ExpectUndoable([&] { EXPECT_EQ(facade->DuplicateStyleGroup(List({group})), kSuccess); });
    EXPECT_EQ(ChildrenOf(), Top({u"Outside", u"Group", u"Group copy", u"Last"}));
    const UID copy = Styles().FindByName(VoString(u"Group copy"));
    EXPECT_THAT(ChildrenOf(copy), ElementsAre(u"First", u"Second", u"Third", u"Nested"));
    const auto find = [&](std::initializer_list<std::u16string> path) {
        return Styles().FindByName(VoString(Path(path)));
    };
    const UID firstCopy = find({u"Group copy", u"First"});
    EXPECT_EQ(BasedOn(firstCopy), Root());
    // Links inside the group are moved over to the copies: Second was based on First, so its copy
    // is based on the copy of First.
    EXPECT_EQ(BasedOn(find({u"Group copy", u"Second"})), firstCopy);
    // Outside was not copied, so the link to it stays as it was.
    EXPECT_EQ(BasedOn(find({u"Group copy", u"Third"})), outside);
    // The copy of First is found across levels too, although Fourth lies one group deeper than the
    // style it is based on.
    EXPECT_EQ(BasedOn(find({u"Group copy", u"Nested", u"Fourth"})), firstCopy);
    EXPECT_EQ(WeightOf(find({u"Group copy", u"Nested", u"Fourth"})), 5);
}

// If copies were linked by looking up names, the second Same could end up based on itself or on
// the wrong one. The two weights, 2 and 3, tell the styles apart.
TEST_F(StyleTreeCommands, CopiesOfTwoStylesOfOneNameInADuplicatedGroupAreBasedOnEachOtherAsTheOriginals) {
    const UID group = NewGroup(u"Group");
    const UID first = NewStyle(u"Same", 2, kInvalidUID, group);
    const UID second = NewStyle(u"Other", 3, first, group);
    // Sets the name directly on the style, because a regular rename refuses a name that a sibling
    // already has.
    InOneStep([&] { Query<IObjectStyleInfo>(database, second)->SetName(VoString(u"Same"), false); });

    EXPECT_EQ(facade->DuplicateStyleGroup(List({group})), kSuccess);
    ExpectAssertion("toParent->FindByName(srcStyleName) == kInvalidUID");
    const auto copy = Query<IStyleGroupHierarchy>(database, Styles().FindByName(VoString(u"Group copy")));
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->GetChildCount(), 2);
    // Taken by index, since a lookup of Same could not say which of the two it found.
    const UID firstCopy = copy->GetChildUID(0), secondCopy = copy->GetChildUID(1);
    EXPECT_EQ(BasedOn(firstCopy), Root());
    EXPECT_EQ(BasedOn(secondCopy), firstCopy);
    EXPECT_EQ(WeightOf(secondCopy), 3);
}

// Puts a built-in style into a group first, to show that its copy is made beside the other copies
// in the new group and not at the top, where such styles stand in a new document.
TEST_F(StyleTreeCommands, TheCopyOfANormalStyleInADuplicatedGroupStaysInTheCopiedGroup) {
    const UID group = NewGroup(u"Group");
    const UID normal = Styles().FindByName(VoString(u"[Normal Text Frame]"));
    ASSERT_EQ(facade->MoveObjectStylesByUID(List({normal}), group, -1, {}, 0), kSuccess);
    EXPECT_EQ(facade->DuplicateStyleGroup(List({group})), kSuccess);
    EXPECT_THAT(ChildrenOf(Styles().FindByName(VoString(u"Group copy"))), ElementsAre(u"[Normal Text Frame]"));
    // Written out in full because [Normal Text Frame] has left the root group, so Top would name
    // one child too many.
    EXPECT_THAT(ChildrenOf(),
                ElementsAre(u"[None]", u"[Normal Graphics Frame]", u"[Normal Grid]", u"Group", u"Group copy"));
}

// The command places a style by its index among the styles alone, counted through the tree without
// the groups. A move inside that list brings the styles of groups up to the root group, so that
// the order of the tree can match it.
TEST_F(StyleTreeCommands, AStyleMovedToAnIndexOfTheFlatListLeavesEveryStyleInTheRootGroupInTheNewOrder) {
    struct Case {
        const char* what;
        int32_t index;
        std::vector<std::u16string> root;
        std::vector<std::u16string> group;
    };
    // The flat list: the root style, the three normal styles, A, B in the group, C.
    const std::vector<std::u16string> unchanged = Top({u"A", u"Group", u"C"});
    const std::u16string normals[] = {u"[Normal Graphics Frame]", u"[Normal Text Frame]", u"[Normal Grid]"};
    // The indices are 0 for [None], 1 to 3 for the normal styles, 4 for A, 5 for B and 6 for C.
    // Moving B to 4 puts it before A, and the styles then follow the group in the new order. An
    // index of -5 ends up directly behind the root style, as 1 would. With 99, B is appended and
    // the others keep their places, the group included.
    for (const Case& test : {
             Case{"the same index", 5, unchanged, {u"B"}},
             Case{"past the end", 99, Top({u"A", u"Group", u"C", u"B"}), {}},
             Case{
                 "inside the list", 4, {u"[None]", u"Group", normals[0], normals[1], normals[2], u"B", u"A", u"C"}, {}},
             Case{"before the root style",
                  -5,
                  {u"[None]", u"Group", u"B", normals[0], normals[1], normals[2], u"A", u"C"},
                  {}},
         }) {
        SCOPED_TRACE(test.what);
        const UID a = NewStyle(u"A", 1);
        const UID group = NewGroup(u"Group");
        const UID b = NewStyle(u"B", 1, kInvalidUID, group);
        NewStyle(u"C", 1);
        std::vector<BroadcastLog::Entry> broadcasts;
        const auto move = [&] {
            // Made inside the lambda, so that it hears the command but not the steps that set up
            // the styles or the undo afterwards.
            const BroadcastLog log(workspace);
            EXPECT_EQ(NewCommand(kMoveObjectStyleToIndexCmdBoss, workspace)
                          .Set<IUIDData>(UIDRef{database, b})
                          .Set<IIntData>(test.index)
                          .Process(),
                      kSuccess);
            broadcasts = log.On(IID_IOBJECTSTYLEGROUPMANAGER);
        };
        // Only the case with the same index expects the starting order back, so comparing the
        // lists tells whether a change is due.
        const bool staysPut = test.root == unchanged;
        if (staysPut) {
            ExpectNoChange(move);
        } else {
            ExpectUndoable(move);
        }
        EXPECT_EQ(ChildrenOf(), test.root);
        EXPECT_EQ(ChildrenOf(group), test.group);
        EXPECT_EQ(ParentOf(a), GetUID(Styles().GetRootHierarchy()));
        // One announcement for each run, whether the command moves several styles or leaves the
        // tree as it is.
        ASSERT_EQ(broadcasts.size(), 1u);
        EXPECT_EQ(broadcasts[0].change, kMoveObjectStyleToIndexCmdBoss);
        // The move, and the four steps that made its styles.
        for (int step = staysPut ? 1 : 0; step < 5; ++step) Undo();
    }
}

// Names need to be unique only within one parent, so bringing styles of groups to the root group
// can cause clashes that were not there before.
TEST_F(StyleTreeCommands, AStyleThatTheFlatListBringsToTheRootGroupTakesANameThatNoOtherChildThereHas) {
    struct Case {
        const char* what;
        bool movesTheGroupsStyle;
        int32_t index;
    };
    // The flat list is [None], three normal styles, A, the A of G, the A copy of H, and X, with
    // indices 0 to 7. Moving X to 4 brings up the styles of both groups; moving the A of G to 99
    // brings up that one alone.
    for (const Case& test : {Case{"another style inside the list", false, 4}, Case{"its own past the end", true, 99}}) {
        SCOPED_TRACE(test.what);
        const UID top = NewStyle(u"A", 1);
        const UID group = NewGroup(u"G");
        const UID inGroup = NewStyle(u"A", 2, kInvalidUID, group);
        // Occupies the name that a renamed A would take first. In the first case this style comes
        // to the root group as well, so the new name must avoid it too.
        const UID copyName = NewStyle(u"A copy", 3, kInvalidUID, NewGroup(u"H"));
        const UID other = NewStyle(u"X", 1);
        ExpectUndoable([&] {
            EXPECT_EQ(NewCommand(kMoveObjectStyleToIndexCmdBoss, workspace)
                          .Set<IUIDData>(UIDRef{database, test.movesTheGroupsStyle ? inGroup : other})
                          .Set<IIntData>(test.index)
                          .Process(),
                      kSuccess);
        });
        EXPECT_EQ(NameOf(top), u"A") << "what was at the top keeps its name";
        EXPECT_NE(NameOf(inGroup), u"A");
        // Sorting puts equal names next to each other, so one pass over neighbours finds a
        // duplicate wherever it stood.
        std::vector<std::u16string> names = ChildrenOf();
        std::ranges::sort(names);
        EXPECT_EQ(std::ranges::adjacent_find(names), names.end()) << "no two children of one name";
        // Starts as no match, so that a unique match afterwards must have been reported by the
        // lookup.
        auto match = IStyleGroupManager::StyleNameMatch::kNoMatch;
        EXPECT_EQ(Styles().FindByName(VoString(u"A"), &match), top);
        EXPECT_EQ(match, IStyleGroupManager::StyleNameMatch::kUniqueMatch);
        EXPECT_EQ(ParentOf(inGroup), GetUID(Styles().GetRootHierarchy()));
        // In the other case the style in H is not touched, so its parent is not checked.
        if (!test.movesTheGroupsStyle) {
            EXPECT_EQ(ParentOf(copyName), GetUID(Styles().GetRootHierarchy()));
        }
        // The move, and the six steps that made its styles and groups.
        for (int step = 0; step < 7; ++step) Undo();
    }
}

// Asking for this move is not an error: the command reports success and leaves the tree alone.
TEST_F(StyleTreeCommands, TheRootStyleNeverMovesInTheFlatList) {
    NewStyle(u"A", 1);
    ExpectNoChange([&] {
        EXPECT_EQ(NewCommand(kMoveObjectStyleToIndexCmdBoss, workspace)
                      .Set<IUIDData>(UIDRef{database, Root()})
                      .Set<IIntData>(2)
                      .Process(),
                  kSuccess);
    });
    EXPECT_EQ(ChildrenOf(), Top({u"A"}));
}

TEST_F(StyleTreeCommands, MovedStylesAndGroupsStandTogetherInTheirOrderBeforeTheChildAtThePosition) {
    const UID a = NewStyle(u"A", 1);
    const UID b = NewStyle(u"B", 1);
    const UID inner = NewGroup(u"Inner");
    const UID target = NewGroup(u"Target");
    NewStyle(u"X", 1, kInvalidUID, target);
    NewStyle(u"Y", 1, kInvalidUID, target);
    // The list is in neither tree order nor name order, so the result shows that the order of the
    // list counts. Position 1 is that of Y before the move, so the three go in between X and Y,
    // and the group among them moves as one node.
    ExpectUndoable([&] { EXPECT_EQ(facade->MoveObjectStylesByUID(List({b, inner, a}), target, 1, {}, 0), kSuccess); });
    EXPECT_THAT(ChildrenOf(target), ElementsAre(u"X", u"B", u"Inner", u"A", u"Y"));
    EXPECT_EQ(ChildrenOf(), Top({u"Target"}));
    EXPECT_EQ(PathOf(a), Path({u"Target", u"A"}));

    // Back to the top, past the end: appended.
    EXPECT_EQ(facade->MoveObjectStyle(List({a}), 99, GetUID(Styles().GetRootHierarchy()), {}, 0), kSuccess);
    EXPECT_EQ(ChildrenOf(), Top({u"Target", u"A"}));
}

// A group placed inside itself would cut its branch off from the root. Such a move is refused as a
// whole.
TEST_F(StyleTreeCommands, AMoveIntoItselfOrOfTheRootStyleOrWithoutAParentChangesNothing) {
    const UID outer = NewGroup(u"Outer");
    const UID inner = NewGroup(u"Inner", outer);
    const UID style = NewStyle(u"Style", 1);
    const auto move = [&](const UIDList& items, UID parent) {
        return Utils<IPrivateObjectStylesFacade>()->MoveStylesAndGroups(items, parent, -1, {}, 0);
    };
    ExpectNoChange([&] {
        // Checked as anything but success, so the test does not depend on which error code comes
        // back.
        EXPECT_NE(move(List({outer}), inner), kSuccess);
        // Style could be moved by itself, but it shares the list with a group that cannot, so it
        // has to stay put as well.
        EXPECT_NE(move(List({style, outer}), outer), kSuccess);
        EXPECT_NE(move(List({Root()}), outer), kSuccess);
    });
    ExpectAssertion("a group is not moved into itself");
    ExpectAssertion("the root style stays where it is");
    // A UID that is valid in form but names no node. It is refused, unlike an invalid UID, which
    // stands for the root group.
    ExpectNoChange([&] { EXPECT_NE(move(List({style}), UID(999999)), kSuccess); });
    ExpectAssertion("parentHier");
    EXPECT_EQ(ParentOf(inner), outer);
}

TEST_F(StyleTreeCommands, NoParentGroupNamesTheRootGroupForAMove) {
    const UID group = NewGroup(u"Group");
    const UID style = NewStyle(u"Inner", 1, kInvalidUID, group);
    ExpectUndoable([&] {
        EXPECT_EQ(Utils<IPrivateObjectStylesFacade>()->MoveStylesAndGroups(List({style}), kInvalidUID, -1, {}, 0),
                  kSuccess);
    });
    EXPECT_EQ(ChildrenOf(), Top({u"Group", u"Inner"}));
    EXPECT_TRUE(ChildrenOf(group).empty());
}

// The document's own A lies in group G and the loaded one at the top of its document. A match by
// bare name still pairs them, and the document's style follows the loaded one to its place.
TEST_F(StyleTreeCommands, MatchedByNameAStyleOfAGroupMovesToTheTopWhereTheLoadedStyleStands) {
    UIDRef source;
    const UIDRef loaded = ForeignStyle(u"A", source);
    const UID own = NewStyle(u"A", 1, kInvalidUID, NewGroup(u"G"));
    NewCommand load(kLoadObjectStyleCmdBoss, UIDList(workspace));
    load.With<ISelectivelyLoadStyleCmdData>([&](ISelectivelyLoadStyleCmdData& options) {
        options.SetSourceIDDoc(GetRootRef(source.database));
        options.SetGlobalClashResolutionStrategy(kOverwriteAll);
        // The list is left empty, and A is still loaded, as the checks below show.
        options.SetLoadStyleCmdInfo({}, IID_IOBJECTSTYLEGROUPMANAGER);
        options.SetStyleMatchingStrategy(StyleMatchingStrategyEnum::kByName);
    });
    ExpectUndoable([&] { EXPECT_EQ(load.Process(), kSuccess); });
    // The UID is the one from before the load, so the style was overwritten in place and links to
    // it stay valid.
    EXPECT_EQ(Styles().FindByName(VoString(u"A")), own);
    EXPECT_EQ(ParentOf(own), GetUID(Styles().GetRootHierarchy()));
    // The old path finds nothing, which rules out a second A left behind in the group.
    EXPECT_FALSE(Styles().FindByName(VoString(Path({u"G", u"A"}))));
    EXPECT_TRUE(loaded.Exists());
}

TEST_F(StyleTreeCommands, AGroupOfANameThatIsThereIsTheOneAskedForAndAStyleOfThatNameRefusesIt) {
    const auto make = [&](const char16_t* name, UID parent, UID& made) {
        return Utils<IPrivateObjectStylesFacade>()->CreateStyleGroup(ws, VoString(name), parent, -1, &made);
    };
    const UID outer = NewGroup(u"Outer");
    const UID inner = NewGroup(u"Inner", outer);
    // Run once at the top and once inside a group, because the search for an existing name has to
    // look in the given parent.
    for (const auto& [parent, there] : {std::pair{kInvalidUID, outer}, std::pair{outer, inner}}) {
        // Fresh for each round, so the UID compared below must come from this call.
        UID made;
        ExpectNoChange([&] { EXPECT_EQ(make(parent == kInvalidUID ? u"Outer" : u"Inner", parent, made), kSuccess); });
        ExpectAssertion("A style group with this name already exist.");
        EXPECT_EQ(made, there);
    }
    EXPECT_EQ(ChildrenOf(), Top({u"Outer"}));
    EXPECT_THAT(ChildrenOf(outer), ElementsAre(u"Inner"));

    NewStyle(u"Style", 1);
    // Filled with a real group beforehand, so that the invalid UID afterwards proves that a failed
    // call clears its output.
    UID made = outer;
    ExpectNoChange([&] { EXPECT_EQ(make(u"Style", kInvalidUID, made), kFailure); });
    ExpectAssertion("A style group with this name already exist.");
    EXPECT_EQ(made, kInvalidUID) << "not the style that has the name";
    EXPECT_EQ(ChildrenOf(), Top({u"Outer", u"Style"}));
}

// Styles and groups share one set of names within a parent, so a clash counts between the two
// kinds as well as within one.
TEST_F(StyleTreeCommands, ARenameToTheNameOfAnotherChildOfTheParentRenamesNothing) {
    const UID outer = NewGroup(u"Outer");
    const UID inner = NewGroup(u"Inner", outer);
    const UID a = NewStyle(u"A", 1, kInvalidUID, outer);
    const UID b = NewStyle(u"B", 2, kInvalidUID, outer);
    const UID top = NewStyle(u"Top", 3);
    const auto rename = [&](UID object, const char16_t* name) {
        return Utils<IPrivateObjectStylesFacade>()->RenameStyleOrGroup({database, object}, VoString(name));
    };
    struct Case {
        const char* what;
        UID object;
        const char16_t* name;
    };
    // The first three cases clash inside Outer and the last two in the root group, where the
    // built-in styles hold their names like other children.
    for (const Case& test :
         {Case{"a style to a style's name", b, u"A"}, Case{"a style to a group's name", a, u"Inner"},
          Case{"a group to a style's name", inner, u"B"}, Case{"a group to a style's name at the top", outer, u"Top"},
          Case{"a style to a built-in name", top, u"[Normal Grid]"}}) {
        SCOPED_TRACE(test.what);
        ExpectNoChange([&] { EXPECT_EQ(rename(test.object, test.name), kFailure); });
        ExpectAssertion("no other child of the parent has the name");
    }
    // The facade renames a style by an edit, which looks as well.
    ExpectNoChange([&] { EXPECT_EQ(facade->RenameObjectStyle(ws, b, VoString(u"A"), true), kFailure); });
    ExpectAssertion("no other child of the parent has the name");
    EXPECT_THAT(ChildrenOf(outer), ElementsAre(u"Inner", u"A", u"B"));
    EXPECT_EQ(ChildrenOf(), Top({u"Outer", u"Top"}));

    // Inner2 begins with the name of a sibling but differs from it, so a comparison of whole names
    // must let it pass.
    ExpectUndoable([&] { EXPECT_EQ(rename(b, u"Inner2"), kSuccess); });
    EXPECT_EQ(NameOf(b), u"Inner2");
    EXPECT_EQ(rename(inner, u"Inner"), kSuccess) << "its own name is no clash";
    EXPECT_EQ(rename(a, u"Top"), kSuccess) << "a name is taken only within one parent";
    EXPECT_EQ(facade->RenameObjectStyle(ws, a, VoString(u"Top"), true), kSuccess) << "nor by the style itself";
}

TEST_F(StyleTreeCommands, NothingIsMadeUnderAStyleOrUnderAGroupOfAnotherDocument) {
    const UID leaf = NewStyle(u"Leaf", 1);
    // Starts as a valid UID, so that the check for an invalid one shows that the refused call
    // reset it.
    UID made = leaf;
    ExpectNoChange([&] {
        EXPECT_EQ(Utils<IPrivateObjectStylesFacade>()->CreateStyleGroup(ws, VoString(u"G"), leaf, -1, &made), kFailure);
    });
    ExpectAssertion("the parent is a style group or the root");
    EXPECT_EQ(made, kInvalidUID);

    UIDRef other;
    ForeignStyle(u"Foreign", other);
    const auto foreignRoot = Styles(other).GetRootHierarchy();
    // Raw commands are used because their position data takes the parent node itself. The facade
    // takes a bare UID, which could not point into another document.
    NewCommand group(kNewStyleSetCmdBoss, workspace);
    group.With<IStylePositionData>([&](IStylePositionData& where) { where.SetParent(foreignRoot); })
        .Set<IStyleSetInfo>(VoString(u"G"));
    NewCommand style(kNewObjectStyleCmdBoss, workspace);
    const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
    utils->FillTargetWithGraphicFrameDefaults(ws, target, false);
    style
        .With<IObjectStyleInfo>([&](IObjectStyleInfo& record) {
            record.SetName(VoString(u"S"), false);
            record.SetBasedOn(Root());
        })
        .Set<IAttrTargetData>(target)
        .With<IStylePositionData>([&](IStylePositionData& where) { where.SetParent(foreignRoot); });
    for (NewCommand* command : {&group, &style}) {
        ExpectNoChange([&] { EXPECT_EQ(command->Process(), kFailure); });
        ExpectAssertion("the parent is a style group or the root");
    }
    EXPECT_EQ(ChildrenOf(), Top({u"Leaf"}));
    // The four children that a new document has, plus Foreign: neither command has added a fifth
    // of its own beside them.
    EXPECT_EQ(foreignRoot->GetChildCount(), 5);
}

// Tried on two levels: first through the facade, which refuses to copy, and then directly on the
// nodes of the tree, which refuse to be linked.
TEST_F(StyleTreeCommands, AStyleOfAnotherDocumentIsNotCopiedIntoAGroupNorLinkedIntoItsTree) {
    UIDRef other;
    const UIDRef foreign = ForeignStyle(u"Foreign", other);
    const UID target = NewGroup(u"Target");
    ExpectNoChange([&] {
        EXPECT_EQ(Utils<IPrivateObjectStylesFacade>()->CopyToStyleGroup(UIDList(foreign), {database, target}),
                  kFailure);
    });
    ExpectAssertion("Source doesn't belong to the Target hierarchy");
    EXPECT_TRUE(ChildrenOf(target).empty());
    EXPECT_EQ(Query<IStyleGroupHierarchy>(foreign)->GetParentUID(), GetUID(Styles(other).GetRootHierarchy()));

    const auto node = Query<IStyleGroupHierarchy>(foreign);
    InOneStep([&] {
        // Taken out of its parent first, so that the refusal below is about the database and not
        // about a node that still has a parent.
        Query<IStyleGroupHierarchy>(foreign.database, node->GetParentUID())->Remove(node);
        Query<IStyleGroupHierarchy>(database, target)->Add(node, -1);
    });
    ExpectAssertion("a child of the same database");
    EXPECT_TRUE(ChildrenOf(target).empty());
    // With no parent, the node is its own root. A parent UID from the wrong database would lead
    // the walk up into unrelated objects.
    EXPECT_EQ(node->GetRootUID(), GetUID(node)) << "the walk to the root ends";
    // Puts the node back, so that the other document's tree is whole again.
    InOneStep([&] { Styles(other).GetRootHierarchy()->Add(node, -1); });
}

// The group holds Same and Kept, both of weight 7. The styles moved in have the same names but
// weights 2 and 3, so a weight shows which of a pair an item follows.
TEST_F(StyleTreeCommands, AMovedStyleWithTheNameOfOneThereIsRenamedOrTakesItsPlaceOnItsItems) {
    const UID group = NewGroup(u"Group");
    const UID there = NewStyle(u"Same", 7, kInvalidUID, group);
    const UID kept = NewStyle(u"Kept", 7, kInvalidUID, group);
    const UIDRef item = StyledItem(there);
    const UID renamed = NewStyle(u"Same", 2);
    const UID replacing = NewStyle(u"Kept", 3);
    const auto moveInto = [&](UID style, StyleMoveOption option, std::vector<StyleRemapEntry> remap = {}) {
        return facade->MoveObjectStylesByUID(List({style}), group, -1, remap, static_cast<int32_t>(option));
    };

    ExpectNoChange([&] { moveInto(renamed, StyleMoveOption::kRefuseClash); });
    ExpectAssertion("has the name of one that is there");

    ExpectUndoable([&] { EXPECT_EQ(moveInto(renamed, StyleMoveOption::kRenameClash), kSuccess); });
    EXPECT_THAT(ChildrenOf(group), ElementsAre(u"Same", u"Kept", u"Same copy"));
    EXPECT_EQ(NameOf(renamed), u"Same copy");

    const UIDRef keptItem = StyledItem(kept);
    ExpectUndoable([&] {
        // The entry names the style to be replaced, and it takes precedence over the option to
        // rename: Kept in the group is deleted, and the style moved in keeps its name.
        EXPECT_EQ(moveInto(replacing, StyleMoveOption::kRenameClash, {{kept, kInvalidUID, false}}), kSuccess);
    });
    EXPECT_FALSE(database->IsValidUID(kept));
    // The replacing style is appended like any moved style, so Kept now stands behind Same copy
    // and not in the old second place.
    EXPECT_THAT(ChildrenOf(group), ElementsAre(u"Same", u"Same copy", u"Kept"));
    EXPECT_EQ(AppliedStyleOf(keptItem), replacing);
    EXPECT_EQ(WeightOf(keptItem), 3) << "the items take the attributes of the style that replaces theirs";
    EXPECT_EQ(AppliedStyleOf(item), there);
}

// One item follows the style's weight of 5, and the other overrides it with 2. If the move applied
// the style anew, the second would lose its 2.
TEST_F(StyleTreeCommands, AMovedDefaultStyleStaysTheDefaultAndItsItemsKeepTheirOwnAttributes) {
    const UID style = NewStyle(u"Moved", 5);
    const UID group = NewGroup(u"Group");
    const UIDRef item = StyledItem(style), departing = StyledItem(style);
    SetWeight(departing, 2);
    ASSERT_EQ(facade->SetDefaultGraphicFrameStyle(ws, style, false, false), kSuccess);
    ExpectUndoable([&] { EXPECT_EQ(facade->MoveObjectStylesByUID(List({style}), group, -1, {}, 0), kSuccess); });
    EXPECT_EQ(WeightOf(item), 5);
    EXPECT_EQ(WeightOf(departing), 2);
    // A move keeps the style's UID, so the links from items and from the default setting need no
    // update.
    EXPECT_EQ(AppliedStyleOf(item), style);
    EXPECT_EQ(Styles().GetDefaultStyleUID(), style);
}

// A is based on the root, B on A, C on a style that is not copied, and D, inside Source, on B.
// Target already has an A, so just that one copy needs a new name.
TEST_F(StyleTreeCommands, CopiesInAGroupKeepTheirNamesUnlessTakenAndAreBasedOnTheCopiesOfTheirBases) {
    const UID outside = NewStyle(u"Outside", 1);
    const UID a = NewStyle(u"A", 2);
    const UID b = NewStyle(u"B", 3, a);
    const UID c = NewStyle(u"C", 4, outside);
    const UID source = NewGroup(u"Source");
    NewStyle(u"D", 5, b, source);
    const UID target = NewGroup(u"Target");
    NewStyle(u"A", 9, kInvalidUID, target);
    std::vector<BroadcastLog::Entry> broadcasts;
    ExpectUndoable([&] {
        const BroadcastLog log(workspace);
        EXPECT_EQ(Utils<IPrivateObjectStylesFacade>()->CopyToStyleGroup(List({a, b, c, source}), {database, target}),
                  kSuccess);
        broadcasts = log.On(IID_IOBJECTSTYLEGROUPMANAGER);
    });
    EXPECT_THAT(ChildrenOf(target), ElementsAre(u"A", u"A copy", u"B", u"C", u"Source"));
    const auto find = [&](std::initializer_list<std::u16string> path) {
        return Styles().FindByName(VoString(Path(path)));
    };
    const UID aCopy = find({u"Target", u"A copy"});
    const UID bCopy = find({u"Target", u"B"});
    EXPECT_EQ(BasedOn(aCopy), Root());
    EXPECT_EQ(WeightOf(aCopy), 2);
    EXPECT_EQ(BasedOn(bCopy), aCopy);
    EXPECT_EQ(BasedOn(find({u"Target", u"C"})), outside);
    // D is copied as part of its group, yet it finds the copy of B, which was listed by itself:
    // the whole call shares one mapping from originals to copies.
    EXPECT_EQ(BasedOn(find({u"Target", u"Source", u"D"})), bCopy);
    EXPECT_EQ(BasedOn(b), a) << "the originals stay";
    ASSERT_FALSE(broadcasts.empty());
    // A, B, C and D make four; the group Source is not counted among them.
    EXPECT_EQ(broadcasts.back().added.size(), 4u) << "one for each style copied";

    EXPECT_EQ(Utils<IPrivateObjectStylesFacade>()->CopyToStyleGroup(List({Root()}), {database, target}), kSuccess);
    EXPECT_EQ(BasedOn(find({u"Target", u"[None]"})), Root()) << "a copy of the root style is based on it";
}

TEST_F(StyleTreeCommands, AGroupCannotBeCopiedIntoItselfOrIntoAGroupThatItHolds) {
    const UID outer = NewGroup(u"Outer");
    const UID inner = NewGroup(u"Inner", outer);
    // The two refusals have error codes of their own, one for the group itself and one for a group
    // further down inside it.
    for (const auto& [into, error] :
         {std::pair{outer, kStyleGroupIntoItselfError}, std::pair{inner, kStyleGroupIntoDescendantError}}) {
        ExpectNoChange([&] {
            EXPECT_EQ(Utils<IPrivateObjectStylesFacade>()->CopyToStyleGroup(List({outer}), {database, into}), error);
        });
    }
}

TEST_F(StyleTreeCommands, SortingOrdersTheRootGroupByNameAfterItsFirstPlaces) {
    // Made out of order, so that a sort which does nothing would be noticed.
    for (const char16_t* name : {u"Zebra", u"Apple", u"Mango"}) NewStyle(name, 1);
    ExpectUndoable([&] { EXPECT_EQ(facade->SortObjectStyles(ws), kSuccess); });
    // By name, [Normal Grid] would come before [Normal Text Frame], so the expected list shows
    // that the built-in styles are left out of the sort.
    EXPECT_EQ(ChildrenOf(), Top({u"Apple", u"Mango", u"Zebra"})) << "the normal styles keep their places";
}

// C, based on Parent and of weight 8, replaces a list that also holds C itself, a missing name and
// the root style. None of these three makes the call fail.
TEST_F(StyleTreeCommands, ReplacedStylesTakeTheDefinitionButKeepTheirNamesWhereThatIsSound) {
    const UID parent = NewStyle(u"Parent", 1);
    const UID a = NewStyle(u"A", 2);
    const UID b = NewStyle(u"B", 3, a);
    const UID c = NewStyle(u"C", 8, parent);
    NewStyle(u"Child", 5, c);
    ExpectUndoable([&] {
        EXPECT_EQ(facade->ReplaceObjectStyle(
                      ws, {VoString(u"A"), VoString(u"B"), VoString(u"C"), VoString(u"Missing"), VoString(u"[None]")},
                      VoString(u"C")),
                  kSuccess);
    });
    for (const UID replaced : {a, b}) {
        // B was based on A before, and now both are based on Parent, because the based-on style
        // comes along with the definition.
        EXPECT_EQ(BasedOn(replaced), parent);
        EXPECT_EQ(WeightOf(replaced), 8);
    }
    EXPECT_EQ(NameOf(a), u"A");
    EXPECT_EQ(BasedOn(c), parent) << "a style replaced by itself stays";
    EXPECT_EQ(BasedOn(Root()), kInvalidUID) << "the root style gets no parent";
    EXPECT_EQ(WeightOf(Root()), 8);

    // Replacing the parent by its own child would make a loop: the parent keeps its based-on style.
    EXPECT_EQ(facade->ReplaceObjectStyle(ws, {VoString(u"C")}, VoString(u"Child")), kSuccess);
    EXPECT_EQ(BasedOn(c), parent);
    EXPECT_EQ(WeightOf(c), 5);

    // A missing name among the styles to be replaced is passed over, but without a replacing style
    // there is nothing to copy, so the call fails.
    ExpectNoChange([&] { EXPECT_NE(facade->ReplaceObjectStyle(ws, {VoString(u"A")}, VoString(u"Gone")), kSuccess); });
    ExpectAssertion("the replacing style");
}

TEST_F(StyleTreeCommands, UnlinkingKeepsTheAttributesAndBreakingLinksReachesOnlyTheItemsOfTheNamedStylesOnPages) {
    const UID a = NewStyle(u"A", 4);
    const UID b = NewStyle(u"B", 6, a);
    const UIDRef onPage = StyledItem(a);
    const UIDRef ofB = StyledItem(b);
    const UIDRef member = StyledItem(a, {20, 20, 30, 30});
    // Puts the styled item inside a group of page items, so that breaking links has to look below
    // the top level of the page.
    Group({member, Rectangle({40, 40, 50, 50})});
    const UIDRef pasteboard = StyledItem(a, {-900, -900, -890, -890});
    const UIDRef unlinked = StyledItem(b, {60, 60, 70, 70});

    // Works on a given item and not on a style: the item goes back to the root style but keeps the
    // weight of 6 that it had from B.
    ExpectUndoable([&] { EXPECT_EQ(NewCommand(kUnlinkObjectStyleCmdBoss, UIDList(unlinked)).Process(), kSuccess); });
    EXPECT_EQ(AppliedStyleOf(unlinked), Root());
    EXPECT_EQ(WeightOf(unlinked), 6);

    // No style has this name, and that counts as success with nothing to do.
    ExpectNoChange([&] { EXPECT_EQ(facade->BreakLinkWithObjectStyles(ws, {VoString(u"Unused")}), kSuccess); });
    ExpectUndoable([&] { EXPECT_EQ(facade->BreakLinkWithObjectStyles(ws, {VoString(u"A")}), kSuccess); });
    EXPECT_EQ(AppliedStyleOf(onPage), Root());
    EXPECT_EQ(AppliedStyleOf(member), Root());
    // The weight that came from the style is kept on the item, although the root style now applies
    // to it.
    EXPECT_EQ(WeightOf(onPage), 4);
    EXPECT_EQ(AppliedStyleOf(ofB), b) << "based on A is not A";
    EXPECT_EQ(AppliedStyleOf(pasteboard), a);
}

TEST_F(StyleTreeCommands, TheNamedGridCommandSetsTheStylesGridEvenWithTwoItems) {
    const UID style = NewStyle(u"Grid", 1);
    // The UID is filled in by the step below, since making the grid has to happen inside one.
    UIDRef grid{database, kInvalidUID};
    InOneStep([&] { grid.uid = NewNamedGrid(workspace, VoString(u"Grid")); });
    // The list holds the workspace besides the style, which raises the assertion about its length.
    // The command still goes on and succeeds, and the check at the end confirms that the style
    // refers to the new grid.
    EXPECT_EQ(NewCommand(kUpdateNamedGridForObjectStyleCmdBoss, UIDList{workspace, UIDRef{database, style}})
                  .Set<IUIDData>(UIDRef{database, style})
                  .SetAt<IUIDData>(IID_INAMEDGRIDUIDDATA, grid)
                  .Process(),
              kSuccess);
    ExpectAssertion("itemList != nil && itemList->Length() == 1");
    EXPECT_EQ(Query<IUIDData>(database, style, IID_INAMEDGRIDREF)->Get().uid, grid.uid);
}

}  // namespace
