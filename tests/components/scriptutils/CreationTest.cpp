/*
 * Checks where new items go when a script creates them: parent, layer, stacking order, coordinates
 * and refusals. Make plays the provider by passing DoCreatePageItem a callback, which resolves the
 * holder from the creation target and builds a rectangle from the given points. The session's
 * scripting state is checked inside the callback and again after the call. The tests vary parent
 * and parameters, then look at the hierarchy, the bounds or the error.
 */
#include "States.h"
#include "UtilsFixture.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IMultiStateObject.h"
#include "host/placing/IPlaceGun.h"
#include "host/session/SessionState.h"
#include "host/text/IInlineData.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/state/ILockPosition.h"

namespace {

using testing::ElementsAre;

class Creation : public UtilsFixture {
protected:
    /// Makes rectangles, as a provider would.
    ScriptAnswer Make(const ScriptValue& parent, const Parameters& parameters = {}, ScriptID type = c_Rectangle) {
        const auto create = [&](IScriptRequestData& request,
                                const IPageItemScriptUtils::Creation& creation) -> ErrorOr<UIDRef> {
            EXPECT_EQ(QuerySession<IScriptingState>()->Get(), ScriptingState::kCreatingItems);
            // Lets a test fail a chosen creation. With a count of 1 the first call passes and
            // lowers it to 0, and the second call fails.
            if (itemsLeft-- == 0) return Failure{kScriptRangeError};
            space = creation.space;
            // A failed lookup is returned as it is, so its error becomes the outcome of the
            // creation.
            const auto holder = utils->ResolveCreationParent(request, creation.target);
            if (!holder) return holder;
            return Rectangle(VoRect::Spanning(creation.points.at(0), creation.points.at(1)), *holder);
        };
        const auto request = Request(RequestKind::kMethod, type, parameters);
        const ErrorCode error = utils->DoCreatePageItem(*request, parent.QueryObject(), create);
        // The state must be idle again after failures too, so this check does not depend on the
        // error.
        EXPECT_EQ(QuerySession<IScriptingState>()->Get(), ScriptingState::kIdle);
        return AnswerOf(error, *request);
    }

    UIDRef Made(const ScriptValue& parent, const Parameters& parameters = {}) {
        return ScriptValue(Make(parent, parameters)).Item();
    }

    // High enough not to matter unless a test lowers it.
    int32_t itemsLeft = 100;
    // The space given to the latest creation, kept for checks after the call.
    Transform::CoordinateSpace space;
};

TEST_F(Creation, EachRequestedLayerGetsAnItemInOneStep) {
    const UIDRef top = AddLayer({.name = "Top"});
    std::vector<UIDRef> items;
    ExpectUndoable([&] { items = ScriptValue(Make(Page(), {{c_Layer, {DocumentLayer(), top}}})).Items(); });
    ASSERT_EQ(items.size(), 2u);
    // The script names the document's layer first, yet the item on the upper layer comes first in
    // the answer.
    EXPECT_EQ(Parent(items[0]), LayerOf(spread, top));
    EXPECT_EQ(Parent(items[1]), layer);
    // The default points 0, 0 and 10, 10 count from the page's corner, which lies at -306, -396
    // here.
    EXPECT_EQ(Bounds(items[1]), (VoRect{-306, -396, -296, -386}));

    // The first item is made and the second fails, so the call as a whole has to be refused.
    itemsLeft = 1;
    ExpectRefused(kScriptRangeError, {}, [&] { return Make(Page(), {{p_ItemLayer, {DocumentLayer(), top}}}); });
}

TEST_F(Creation, ThePositionDecidesTheStackingOrder) {
    const UIDRef back = Oval(kBox), front = Oval(kBox);
    const UIDRef before = Made(Page(), {{p_ReferenceObjectPosition, en_Before}, {p_KeyObject, back}});
    const UIDRef after = Made(Page(), {{p_ReferenceObjectPosition, en_After}, {p_KeyObject, front}});
    const UIDRef last = Made(document, {{p_ReferenceObjectPosition, en_AtEnd}});
    // Children run from back to front while script positions count from the front. Before the back
    // oval therefore means just above it, after the front oval just below it, and the end is the
    // very back.
    EXPECT_THAT(Children(layer), ElementsAre(last, back, before, after, front));
}

TEST_F(Creation, InsideAnItemThePointsAreInnerOnesAndAShapeBecomesAFrameUnlessItLaysOutFlex) {
    const UIDRef shape = Oval(kBox);
    for (const UIDRef parent : {Group({Oval({50, 50, 60, 60})}), shape}) {
        const UIDRef item = Made(parent);
        EXPECT_EQ(Parent(item), parent);
        // The group's content starts at 50, 50, but the points are taken in the parent's inner
        // coordinates, not from the corner of its content.
        EXPECT_EQ(InnerBounds(item), (VoRect{0, 0, 10, 10}));
        EXPECT_EQ(space, Transform::CoordinateSpace::Inner());
    }
    EXPECT_TRUE(Query<IGraphicFrameData>(shape)->IsGraphicFrame());

    // A flex container keeps its kind.
    const UIDRef container = Rectangle(kBox);
    InOneStep([&] { Query<IFlexLayoutContainerAttributes>(container)->SetEnabled(true); });
    EXPECT_EQ(Parent(Made(container)), container);
    EXPECT_FALSE(Query<IGraphicFrameData>(container)->IsGraphicFrame());
    EXPECT_TRUE(Query<IFlexLayoutContainerAttributes>(container)->IsEnabled());
}

TEST_F(Creation, AGroupGoesToTheSpreadOfItsFirstMember) {
    const UIDRef second = AddSpread(), member = Oval(kBox, LayerOf(second));
    // The document names no spread, so the member's layer decides. The callback still makes a
    // rectangle; only the requested type asks for a group. Without members there is nothing to
    // derive a target from.
    EXPECT_EQ(Parent(ScriptValue(Make(document, {{p_GroupItems, member}}, c_Group)).Item()), LayerOf(second));
    ExpectRefused(kNoCreationTargetError, {}, [&] { return Make(document, {}, c_Group); });
}

TEST_F(Creation, AnInsertionPointGetsOneAnchorBeforeItsText) {
    const UIDRef story = AddStory(Rectangle(kBox)), existing = Anchor(Oval(kBox), story);
    UIDRef item;
    ExpectUndoable([&] { item = Made(Text(story, {0, 0}, c_CodeCins)); });
    EXPECT_EQ(Query<ITextModel>(story)->GetTotalLength(), 3);
    EXPECT_EQ(Query<IInlineData>(Parent(item))->GetAnchorIndex(), 0);
    // The new anchor at index 0 pushes the existing one from 0 to 1.
    EXPECT_EQ(Query<IInlineData>(Parent(existing))->GetAnchorIndex(), 1);

    engine.context.version = kRk2ScriptVersion;
    PrivateScriptUtils::Get().reusesAnchorCharacters = true;
    // Both anchors lie before index 2, so there is none to reuse at this point. The assertion is
    // logged, and a new character still goes in, taking the length from 3 to 4.
    Made(Text(story, {2, 2}, c_CodeCins));
    ExpectAssertion("Anchor not found!");
    EXPECT_EQ(Query<ITextModel>(story)->GetTotalLength(), 4);
}

TEST_F(Creation, UnfitParentsAreRefused) {
    const UIDRef text = Rectangle(kBox), story = AddStory(text), locked = Oval(kBox), loaded = Oval(kBox);
    const UIDRef lockedLayer = AddLayer({.name = "Locked", .locked = true});
    const UIDRef onLockedLayer = Oval(kBox, LayerOf(spread, lockedLayer));
    InOneStep([&] {
        Query<ILockPosition>(locked)->SetLockType(LockType::kLock);
        Query<IPlaceGun>(document)->Load(loaded.uid);
    });
    struct Case {
        ScriptValue parent;
        Parameters parameters;
        ErrorCode error;
    };
    // The rows cover unsuitable parents, positions without a key object and locks. A lock counts
    // whether it comes from a named layer, from the key object's layer or from the item's own lock
    // type, and all three give the same error. The text frame fails differently once a position is
    // given.
    for (const Case& refused : std::vector<Case>{
             {Application(), {}, kFailure},
             {DocumentLayer(), {}, kScriptInvalidParentError},
             {story, {}, kScriptInvalidParentError},
             {text, {}, kScriptInvalidParentError},
             {Page(), {{p_ReferenceObjectPosition, en_Before}}, kScriptInvalidValueError},
             {text, {{p_ReferenceObjectPosition, en_After}}, kFailure},
             {Page(), {{c_Layer, lockedLayer}}, kLayerLockedError},
             {Page(), {{p_ReferenceObjectPosition, en_After}, {p_KeyObject, onLockedLayer}}, kLayerLockedError},
             {locked, {}, kLayerLockedError},
             {Page(), {{c_Layer, Application()}}, kNoCreationTargetError},
             {loaded, {}, kInPlaceGunError},
         }) {
        SCOPED_TRACE(refused.parent);
        ExpectRefused(refused.error, {}, [&] { return Make(refused.parent, refused.parameters); });
    }
    // With this flag set, the locked layer refused above accepts the item.
    engine.context.isFVX = true;
    EXPECT_THAT(Make(Page(), {{c_Layer, lockedLayer}}), Succeeds());
}

TEST_F(Creation, AContainerKeepsOneChildAndGoesBackToItsState) {
    const UIDRef container = NewItem(kItemWithStatesBoss);
    const UIDRef first = Made(StateObject(container, 1)), second = Made(StateObject(container, 1));
    ASSERT_EQ(Children(container).size(), 1u);
    // The second item joins the first under the container's single child instead of becoming a
    // second child.
    EXPECT_THAT(Children(Children(container).front()), ElementsAre(first, second));
    EXPECT_EQ(Query<IMultiStateObject>(container)->GetActiveState(), 0);

    // Fails the very first creation, to show that the active state is also put back on the way out
    // through an error.
    itemsLeft = 0;
    EXPECT_THAT(Make(StateObject(container, 1)), FailsWith(kScriptRangeError));
    EXPECT_EQ(Query<IMultiStateObject>(container)->GetActiveState(), 0);
}

TEST_F(Creation, TheSingleChildOfAContainerIsGroupedFirst) {
    // The initialisers run from left to right, so the oval is already the direct child when the
    // new item arrives. Both then end up under one new parent, the oval at the back.
    const UIDRef container = NewItem(kItemWithStatesBoss), child = Oval(kBox, container), item = Made(container);
    EXPECT_THAT(Children(container), ElementsAre(Parent(item)));
    EXPECT_THAT(Children(Parent(item)), ElementsAre(child, item));
}

}  // namespace
