/*
 * Pins down which items a script collection holds and in which order. Collect sends a request for
 * a type, with a parent and a depth, and returns the UIDs in the order the utility gave them, so a
 * comparison covers membership and order at once. The tests build spreads, layers, stories and
 * states with the fixture, then ask different parents for the same items. Two tests repeat the
 * question under another script version.
 */
#include "States.h"
#include "UtilsFixture.h"
#include "host/geometry/IPathGeometry.h"
#include "host/items/IHierarchy.h"
#include "host/items/IMultiStateObject.h"
#include "host/placing/IPlaceGun.h"
#include "host/placing/IPlaceGunUtils.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum IPageItemScriptUtils::Depth;

class Collections : public UtilsFixture {
protected:
    std::vector<UIDRef> Collect(const ScriptValue& parent, ScriptID type = c_PageItem,
                                IPageItemScriptUtils::Depth depth = kChildren) const {
        const UIDList items =
            utils->CollectPageItems(parent.QueryObject(), *Request(RequestKind::kGetObject, type), depth);
        return {items.begin(), items.end()};
    }
};

TEST_F(Collections, EachParentHasItsOwnOrder) {
    const UIDRef onMaster = Oval(kBox, LayerOf(Documents::AddMasterSpread(document)));
    const UIDRef top = Oval(kBox, LayerOf(spread, AddLayer({.name = "Top"})));
    const UIDRef back = Rectangle(kBox), front = Oval(kBox), later = Oval(kBox, LayerOf(AddSpread()));

    // A spread lists from the front: the added layer's item, then the ovals and rectangles below
    // it. A page lists the same three from the back. The document goes spread by spread and puts
    // the master's item last, although it was made first.
    EXPECT_THAT(Collect(spread), ElementsAre(top, front, back));
    EXPECT_THAT(Collect(Page()), ElementsAre(back, front, top));
    EXPECT_THAT(Collect(document), ElementsAre(top, front, back, later, onMaster));
    EXPECT_THAT(Collect(DocumentLayer()), ElementsAre(front, back, later));
    EXPECT_THAT(Collect(spread, c_Oval), ElementsAre(top, front));
}

TEST_F(Collections, GuidesAndItemsLieOnLayersOfTheirOwn) {
    const UIDRef guide = HorizontalGuide(10), item = Oval(kBox);
    for (const UIDRef parent : {spread, DocumentLayer(), Page()}) {
        EXPECT_THAT(Collect(parent, c_Guide), ElementsAre(guide));
        EXPECT_THAT(Collect(parent), ElementsAre(item));
    }
}

TEST_F(Collections, AnIndexCountsFromEitherEnd) {
    const UIDRef first = Oval(kBox), last = Oval(kBox);
    const auto group = Query<IScript>(Group({first, last}));
    const auto request = Request(RequestKind::kGetObject, c_Oval);
    EXPECT_EQ(utils->CountPageItems(group, *request), 2);

    ScriptList found;
    // The group lists its front member first, so 0 finds the last oval made and -1 the first. With
    // two members, 2 and -3 are out of range; they add nothing and still succeed.
    for (const int32_t index : {0, 2, -3, -1})
        EXPECT_EQ(utils->AppendNthPageItem(index, group, *request, found), kSuccess);
    EXPECT_THAT(ScriptValue(ScriptData::Objects(found)).Items(), ElementsAre(last, first));
}

TEST_F(Collections, RecursionReachesMembersContentAndAnchoredItems) {
    const UIDRef text = Rectangle(kBox), story = AddStory(text), frame = Frame(kBox), image = Graphic(frame, kBox);
    const UIDRef first = Anchor(Oval(kBox), story);
    Anchor(frame, story);
    const UIDRef group = Group({text});

    EXPECT_THAT(Collect(group), ElementsAre(text));
    // Recursion goes depth first: the text frame, then its anchored items in text order, each
    // followed by its own content.
    EXPECT_THAT(Collect(group, c_PageItem, kRecursive), ElementsAre(text, first, frame, image));
    EXPECT_THAT(Collect(spread, c_Graphic, kRecursive), ElementsAre(image));
    EXPECT_THAT(Collect(text), ElementsAre(first, frame));
    EXPECT_THAT(Collect(story), ElementsAre(first, frame));
    // The frame's anchor is the second character, so the range from 1 to 2 holds it, while the
    // empty range at 1 holds nothing.
    EXPECT_THAT(Collect(Text(story, {1, 2})), ElementsAre(frame));
    EXPECT_THAT(Collect(Text(story, {1, 1})), IsEmpty());
}

TEST_F(Collections, ThreadedFramesListEachAnchoredItemOnce) {
    const UIDRef first = Rectangle(kBox), next = Rectangle(kBox), story = AddStory(first);
    AddStory(next);
    InOneStep([&] { Stories::Thread(first, next); });
    const UIDRef anchored = Anchor(Oval(kBox), story);

    // Both frames lead to the same story, so a plain walk would meet the oval twice.
    EXPECT_THAT(Collect(spread, c_Oval, kRecursive), ElementsAre(anchored));
    EXPECT_THAT(Collect(story, c_TextFrame), IsEmpty());
    engine.context.version = kRk2ScriptVersion;
    EXPECT_THAT(Collect(story, c_TextFrame), ElementsAre(first, next));
}

TEST_F(Collections, ALoadedItemBelongsToThePlaceGun) {
    const UIDRef loaded = Oval(kBox), placed = Oval(kBox);
    // The loaded oval also stays on its layer, so the page and the spread have to leave it out on
    // purpose.
    InOneStep([&] { Query<IPlaceGun>(document)->Load(loaded.uid); });
    EXPECT_THAT(Collect(Page()), ElementsAre(placed));
    EXPECT_THAT(Collect(spread), ElementsAre(placed));
    EXPECT_THAT(Collect(document), ElementsAre(placed, loaded));
    EXPECT_THAT(Collect(Utils<IPlaceGunUtils>()->QueryPlaceGunObject(Query<IScript>(document))), ElementsAre(loaded));

    engine.context.version = kRk4ScriptVersion;
    // Under this version the page treats the loaded oval as an ordinary item. It comes first
    // because it was made first and lies at the back.
    EXPECT_THAT(Collect(Page()), ElementsAre(loaded, placed));
    EXPECT_THAT(Collect(document), ElementsAre(placed, loaded));
}

TEST_F(Collections, LookingAtAStateLeavesTheShownOne) {
    const UIDRef container = NewItem(kItemWithStatesBoss), content = Oval(kBox, container);
    EXPECT_THAT(Collect(StateObject(container, 1)), ElementsAre(content));
    // Asking for the items of state 1 must not leave that state active.
    EXPECT_EQ(Query<IMultiStateObject>(container)->GetActiveState(), 0);
}

TEST_F(Collections, ChildrenAreFoundByInterface) {
    using enum IPageItemScriptUtils::Candidates;
    // Inside this test kChildren is the Candidates enumerator, since the local using declaration
    // hides the Depth one of the same name.
    const UIDRef frame = Frame(kBox), nested = Oval(kBox, frame), member = Oval(kBox), group = Group({member});
    const auto find = [&](const UIDList& parents, IPageItemScriptUtils::Candidates candidates, ErrorCode expected) {
        ScriptList found;
        EXPECT_EQ(
            utils->AppendChildrenWithInterface({}, ItemsWith<IScript>(parents), found, IID_IPATHGEOMETRY, candidates),
            expected);
        return ScriptValue(ScriptData::Objects(found)).Items();
    };
    EXPECT_THAT(find({frame, group}, kChildren, kSuccess), ElementsAre(nested, member));
    EXPECT_THAT(find({frame, group}, kSelfAndChildren, kSuccess), ElementsAre(frame, nested, member));
    // The frame has the interface itself, so its nested oval is skipped; the group lacks it, so
    // its member is taken instead.
    EXPECT_THAT(find({frame, group}, kSelfElseChildren, kSuccess), ElementsAre(frame, member));
    // One unsuitable parent fails the whole call, and the match inside the frame is not handed out
    // either.
    EXPECT_THAT(find({frame, document}, kChildren, kFailure), IsEmpty());
}

}  // namespace
