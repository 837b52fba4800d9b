/*
 * Builds small documents and asks IPageItemTypeUtils what the items in them are. The boss table
 * adds classes that carry one extra interface on top of a stock item class, so a formula or text
 * on a path can be had with a fixed answer. Several tests hand ExpectKinds a map of named items
 * and a table of predicates with the names that each must accept, so a name left out of a row is
 * expected to be refused. The others check counts, ancestors and detached stand-offs, with the
 * assertions that some of those calls raise.
 */
#include "pageitems/queries/IPageItemTypeUtils.h"

#include "host/items/IMathMLData.h"
#include "host/text/IStandOffItemData.h"
#include "host/text/ITextOnPathData.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "support/FlexFixture.h"

namespace {

using testing::UnorderedElementsAreArray;

// One template gives two implementations that differ in their fixed answer alone. A test can so
// tell an item that denies being a formula from one that carries no such interface from the boss
// table.
template <bool kIsFormula>
struct FixedMathML : CVoUnknown<IMathMLData> {
    using CVoUnknown::CVoUnknown;
    bool IsMathML() const override { return kIsFormula; }
};
using Formula = FixedMathML<true>;
using NoFormula = FixedMathML<false>;

struct SomeTextOnPath : CVoUnknown<ITextOnPathData> {
    using CVoUnknown::CVoUnknown;
    // Answers the UID of the very object that carries the interface, so the answer belongs to the
    // same document as the item under test.
    UID GetTextOnPathUID() const override { return GetUID(this); }
    void FollowRedefinedScaling(IScaleObject::ScaleContext*) override {}
    void AddOversetBox(IGraphicsPort&, const IViewPort&) const override {}
    void AddOversetMark(IGraphicsPort&, const IViewPort&) const override {}
};

DEFINE_HOST_IMPLEMENTATION(Formula);
DEFINE_HOST_IMPLEMENTATION(NoFormula);
DEFINE_HOST_IMPLEMENTATION(SomeTextOnPath);

// Each row gives a class, the stock boss that it builds on and one interface with its
// implementation. The base matters to the expectations: Field builds on the group boss, yet
// IsGroup must refuse it.
const BossTable kBosses{
    Boss("Formula"_class, kSplineItemBoss, {{IID_IMATHMLDATA, "Formula"_impl}}),
    Boss("NoFormula"_class, kSplineItemBoss, {{IID_IMATHMLDATA, "NoFormula"_impl}}),
    Boss("Media"_class, kImageItemBoss, {{IID_IMEDIACONTENT, "Marker"_impl}}),
    Boss("Field"_class, kGroupItemBoss, {{IID_IFORMFIELD, "Marker"_impl}}),
    Boss("PathWithText"_class, kSplineItemBoss, {{IID_ITEXTONPATHDATA, "SomeTextOnPath"_impl}}),
};

constexpr VoRect kBox{0, 0, 100, 50};

using Types = IPageItemTypeUtils;
using Predicate = bool (Types::*)(AnyItem) const;
using Names = std::vector<std::string>;

class TypeQueries : public FlexFixture {
protected:
    /// Expects that each predicate holds for exactly the named ones of `items`, as a reference and as a pointer.
    void ExpectKinds(const std::map<std::string, UIDRef>& items, const std::vector<std::pair<Predicate, Names>>& rows) {
        for (const auto& [predicate, expected] : rows) {
            Names found;
            // A row is checked against the whole map, so adding an item to a test also asserts
            // that it fails each predicate that does not name it. The map yields names
            // alphabetically while the rows list them freely, hence the unordered match below.
            for (const auto& [name, item] : items) {
                if ((*types.*predicate)(item)) found.push_back(name);
                // The two ways to pass an item must agree even for a reference that leads to no
                // object, such as "none" in the first test.
                EXPECT_EQ((*types.*predicate)(item), (*types.*predicate)(item.FindBoss())) << name;
            }
            EXPECT_THAT(found, UnorderedElementsAreArray(expected));
        }
    }

    Utils<Types> types;
};

TEST_F(TypeQueries, TellsTheKindsOfItemsApart) {
    const auto filled = Frame(kBox), placeholder = Frame(kBox), wrapped = Rectangle(kBox), member = Oval(kBox);
    NewItem(kPlaceholderItemBoss, placeholder);
    const auto dead = Rectangle(kBox);
    // Takes back the rectangle made just before, so `dead` keeps the UID of an object that is
    // gone. Anything created between the two lines would be undone in its place.
    Undo();
    // Braced lists are evaluated in order and before the call, so later entries still shape
    // earlier ones: Graphic() fills "filled", Group() takes in "member" and StandOff() ties itself
    // to "wrapped" before the first predicate runs. "none", "dead" and "spread" stand in no row
    // and must be refused throughout.
    ExpectKinds(
        {
            {"none", {}},
            {"dead", dead},
            {"spread", spread},
            {"member", member},
            {"group", Group(member)},
            {"empty", Frame(kBox)},
            {"filled", filled},
            {"image", Graphic(filled, kBox)},
            {"placeholder", placeholder},
            {"text", TextFrame(kBox)},
            {"empty text", AddText(Rectangle(kBox))},
            {"path text", NewItem("PathWithText"_class)},
            {"guide", VerticalGuide(10)},
            {"wrapped", wrapped},
            {"stand-off", StandOff(wrapped)},
        },
        {
            {&Types::IsFrameTypeZero, {"member", "wrapped", "path text"}},
            {&Types::IsFrameTypeOneOrThree, {"filled", "placeholder"}},
            {&Types::IsFrameTypeTwo, {"empty"}},
            {&Types::IsSpecialFrameType, {"empty", "placeholder", "empty text"}},
            {&Types::IsTextFrame, {"text", "empty text"}},
            {&Types::HasTextOnPath, {"path text"}},
            {&Types::IsPlacedGraphic, {"image"}},
            {&Types::IsGroup, {"group"}},
            {&Types::IsGuide, {"guide"}},
            {&Types::IsStandOff, {"stand-off"}},
            {&Types::IsAttachedStandOff, {"stand-off"}},
            {&Types::HasStandOff, {"wrapped"}},
            {&Types::HasStandOffItem, {"wrapped"}},
            {&Types::IsOutsideTextFlow, {"image"}},
            {&Types::IsInlineOrInPlacedItem, {}},
        });
}

TEST_F(TypeQueries, TellsSpecialContentAndContainersApart) {
    // Made ahead of the map because both "container" and "child" refer to it. The empty IsGroup
    // row matters: it covers the container as well as the field that derives from the group boss.
    const auto container = Container(kBox, kPlainRow);
    ExpectKinds(
        {
            {"oval", Oval(kBox)},
            {"image", Graphic(Frame(kBox), kBox)},
            {"svg", NewItem(kSVGItemBoss, Frame(kBox))},
            {"page", NewItem(kPlacedPageItemBoss, Frame(kBox))},
            {"media", NewItem("Media"_class, Frame(kBox))},
            {"field", NewItem("Field"_class)},
            {"container", container},
            {"child", Child(container, 10, 10)},
        },
        {
            {&Types::IsSVGItem, {"svg"}},
            {&Types::IsPlacedFolvanePage, {"page"}},
            {&Types::IsMediaContent, {"media"}},
            {&Types::IsFormField, {"field"}},
            {&Types::IsGroup, {}},
            {&Types::IsFlexLayoutContainer, {"container"}},
            {&Types::IsFlexLayoutContent, {"child"}},
        });
}

TEST_F(TypeQueries, TellsHowAnItemLivesInText) {
    const auto frame = TextFrame(kBox), lockedFrame = TextFrame(kBox), shortened = TextFrame(kBox);
    const auto member = Oval(kBox), cellMember = Oval(kBox);
    const std::map<std::string, UIDRef> items{
        {"frame", frame},
        {"inline", Anchor(Group(member), frame)},
        {"member", member},
        {"floating", Anchor(Oval(kBox), frame, AnchoredPosition::kCustom)},
        {"cell", PutInGraphicCell(Group(cellMember), frame)},
        {"cell member", cellMember},
        {"locked", Anchor(Oval(kBox), lockedFrame)},
        {"cut off", Anchor(Oval(kBox), shortened)},
    };
    LockEditing(StoryOf(lockedFrame));
    // Nine characters leave the indexes 0 to 8, so the anchor at index 9 lies past the end. The
    // item still counts as inline, but its anchor is no longer in range.
    SetLength(StoryOf(shortened), 9);  // The anchor is the tenth character.

    // "frame" belongs here although it is not anchored at all: the two predicates refuse an item
    // for an anchor out of range, not for having none.
    const Names allButCutOff{"frame", "inline", "member", "floating", "cell", "cell member", "locked"};
    ExpectKinds(items, {
                           {&Types::IsInline, {"inline", "member", "floating", "locked", "cut off"}},
                           {&Types::IsDirectChildOfInline, {"inline", "floating", "locked", "cut off"}},
                           {&Types::IsInPlacedItem, {"cell", "cell member"}},
                           {&Types::IsDirectChildOfPlacedItem, {"cell"}},
                           {&Types::IsOutsideTextFlow, {"floating"}},
                           {&Types::IsInlineInLockedStory, {"locked"}},
                           {&Types::IsInlineAnchorInRange, allButCutOff},
                           {&Types::IsInlineInKnownStory, allButCutOff},
                       });
    // The member is not anchored itself; its position is that of the group around it. A frame
    // outside any text gets kUnspecified and raises the assertion as well.
    EXPECT_EQ(types->GetInlinePosition(member), AnchoredPosition::kInline);
    EXPECT_EQ(types->GetInlinePosition(frame), AnchoredPosition::kUnspecified);
    ExpectAssertion("Calling GetInlinePosition on a non-inline object");
}

TEST_F(TypeQueries, CountsAnItemUnderTheFirstKindThatWasAskedFor) {
    using enum PageItemKind;
    const auto frame = NewItem("PathWithText"_class);
    // Six items but seven counts of one: the first frame both holds a graphic and carries text on
    // its path, so it is counted under each of these kinds. Asked for kOther alone, the same six
    // items all fall there; asked for kGuide alone, the five that are no guides appear in the
    // total and nowhere else.
    const UIDList items{frame, Graphic(frame, kBox), TextFrame(kBox), VerticalGuide(0), StandOff(frame), Oval(kBox)};

    EXPECT_EQ(types->CountPageItemTypes(
                  items, {kFilledGraphicFrame, kTextFrame, kPlacedGraphic, kTextOnPath, kGuide, kStandOff, kOther}),
              (PageItemCounts{6, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(types->CountPageItemTypes(items, {kOther}), (PageItemCounts{.total = 6, .others = 6}));
    EXPECT_EQ(types->CountPageItemTypes(items, {kGuide}), (PageItemCounts{.total = 6, .guides = 1}));

    // The workspace is no page item. It still adds to the total, but not to the others, and it
    // raises an assertion.
    EXPECT_EQ(types->CountPageItemTypes(workspace, {kOther}), PageItemCounts{.total = 1});
    ExpectAssertion("Unknown page item type");
}

TEST_F(TypeQueries, AllGuidesNeedsAtLeastOne) {
    EXPECT_TRUE(types->AreAllGuides({VerticalGuide(0), HorizontalGuide(0)}));
    EXPECT_FALSE(types->AreAllGuides({VerticalGuide(0), Oval(kBox)}));
    // An empty list answers false, although no item in it fails to be a guide.
    EXPECT_FALSE(types->AreAllGuides(UIDList(database)));
}

TEST_F(TypeQueries, AStandOffSharesTheAncestorsOfItsMainItem) {
    // The group has to exist before the checks, since the stand-off is expected below it by way of
    // its main item. An item counts as its own ancestor, but the main item is not an ancestor of
    // its stand-off, and the workspace is not even one of itself.
    const auto item = Oval(kBox), group = Group(item), standOff = StandOff(item);
    EXPECT_TRUE(types->IsAncestorOf(item, item));
    EXPECT_TRUE(types->IsAncestorOf(spread, item));
    EXPECT_FALSE(types->IsAncestorOf(item, group));
    EXPECT_FALSE(types->IsAncestorOf(workspace, workspace));
    EXPECT_TRUE(types->IsAncestorOf(group, standOff));
    EXPECT_FALSE(types->IsAncestorOf(item, standOff));
}

TEST_F(TypeQueries, AStandOffIsDetachedWhenEitherSideLetsGo) {
    // The second call gives the item another stand-off, which leaves the first detached. The step
    // below breaks the link from the other end, by clearing the main item that `current` names,
    // and that case asserts too.
    const auto item = Oval(kBox), replaced = StandOff(item), current = StandOff(item);
    EXPECT_FALSE(types->IsAttachedStandOff(replaced));

    InOneStep([&] { Query<IStandOffItemData>(current)->SetMainItem(kInvalidUID); });
    EXPECT_FALSE(types->IsAttachedStandOff(current));
    ExpectAssertion("The main item of a standoff's item data is nil.");
}

TEST_F(TypeQueries, AFrameIsAFormulaByItsContentUnlessItSaysOtherwise) {
    const auto frame = Frame(kBox), denying = NewItem("NoFormula"_class);
    // Both frames hold a formula. The denying one has an answer of its own, which goes before that
    // of its content, while the plain frame takes the answer from what it holds.
    NewItem("Formula"_class, denying);
    ExpectKinds(
        {{"frame", frame}, {"content", NewItem("Formula"_class, frame)}, {"denying", denying}, {"layer", layer}},
        {{&Types::IsMathML, {"frame", "content"}}});
}

TEST_F(TypeQueries, FindsThreadedTextInAGroup) {
    const auto first = TextFrame(kBox), last = TextFrame(kBox), alone = TextFrame(kBox);
    Thread(first, last);
    // "last" is reached through its group alone, which shows that the search goes down into
    // groups. "alone" is a text frame without a thread and must not count.
    ExpectKinds({{"first", first}, {"group", Group(last)}, {"alone", alone}, {"oval", Oval(kBox)}},
                {{&Types::HasFlaggedTextFrameDescendant, {"first", "group"}}});
}

}  // namespace
