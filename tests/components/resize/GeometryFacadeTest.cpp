/*
 * Checks what the geometry facade reports about items, guides, pages and spreads, and what its
 * resizes leave in the script recording. The measuring tests build items, set matrices where scale
 * or rotation matters, and compare the answers with worked figures. The space passed in decides
 * which edges are measured along, and the bounds kind whether the stroke counts. The recording
 * tests switch recording on, resize through the same facade and then read the newest action.
 */
#include "ResizeFixture.h"
#include "host/automation/IAutomationManager.h"
#include "host/automation/IRecordedTransformActions.h"
#include "host/objectmodel/ISession.h"
#include "pageitems/scripting/ScriptIDs.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using Axes = Facade::IGeometryFacade::Axes;
using Measuring = ResizeFixture;

// The first two answers also weigh locks and extent, while the ByKind pair looks at the kind
// alone. A locked box thus gives false, false, true, true, and a level line can't change its
// height of 0. One unlocked box among locked ones is enough for true.
TEST_F(Measuring, WhatMayChangeDependsOnKindLockAndExtent) {
    const auto box = Rectangle({0, 0, 10, 10});
    const auto locked = Lock(Rectangle({0, 0, 10, 10}));
    const auto upright = VerticalGuide(0);
    const auto level = HorizontalGuide(0);
    // Guides are judged as a set: one alone has no span to change, two vertical ones have a width
    // between them, two horizontal ones a height. Crossing them or adding a box leaves neither.
    const struct {
        const char* what;
        UIDList items;
        bool width, height, widthByKind, heightByKind;
    } cases[] = {
        {"nothing", {}, false, false, false, false},
        {"box", {box}, true, true, true, true},
        {"level line", {Line({0, 5}, {10, 5})}, true, false, true, true},
        {"all locked", {locked}, false, false, true, true},
        {"some locked", {locked, box}, true, true, true, true},
        {"stand-off", {StandOff(box)}, false, false, false, false},
        {"page", {Page(), upright}, true, true, true, true},
        {"spread", {spread}, false, false, true, true},
        {"one guide", {upright}, false, false, false, false},
        {"vertical guides", {upright, VerticalGuide(9)}, true, false, true, false},
        {"horizontal guides", {level, HorizontalGuide(9)}, false, true, false, true},
        {"crossed guides", {upright, VerticalGuide(9), level}, false, false, false, false},
        {"box and guide", {box, upright}, false, false, false, false},
    };
    for (const auto& [what, items, width, height, widthByKind, heightByKind] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(geometry->CanChangeWidth(items, kPasteboard), width);
        EXPECT_EQ(geometry->CanChangeHeight(items, kPasteboard), height);
        EXPECT_EQ(geometry->CanChangeWidthOfItem(items), widthByKind);
        EXPECT_EQ(geometry->CanChangeHeightOfItems(items), heightByKind);
    }
}

TEST_F(Measuring, ItemsAreMeasuredAlongTheirOwnEdges) {
    const auto item = Stroked(Rectangle({0, 0, 40, 20}), 2);
    SetMatrix(item, VoMatrix::Rotation(30));
    SetMatrix(Group({item}), VoMatrix::Scaling(-3, 3));

    // Along the item's own edges the rotation drops out and the mirroring scale counts as 3: 40 *
    // 3 = 120.
    EXPECT_THAT(geometry->GetWidths(item, kInner, kPath, kPasteboard), ElementsAre(DoubleNear(120, 1e-9)));
    // The stroke of 2 adds 1 on either side, so 22 * 3 = 66.
    EXPECT_THAT(geometry->GetHeights(item, kInner, kStroke, kPasteboard), ElementsAre(DoubleNear(66, 1e-9)));
    EXPECT_THAT(geometry->GetLocations(item, kInner, kPath, kInner), ElementsAre(Near(VoPoint{40, 20})));
    // The stand-off adds no entry, so widths can't be matched to the input by index.
    EXPECT_THAT(geometry->GetWidths({StandOff(item), item}, kInner, kPath, kInner), ElementsAre(40));
    // Boxed upright: 3 (40 cos 30 + 20 sin 30) wide.
    const auto boxed = geometry->GetDimensions(item, kPasteboard, kPath, kPasteboard, Axes::kWidths);
    EXPECT_THAT(boxed.widths, ElementsAre(DoubleNear(133.923, 1e-3)));
    EXPECT_THAT(boxed.heights, IsEmpty());
    // A valid flag doesn't promise a filled list: heights weren't asked for, so theirs is empty
    // although the flag is true.
    EXPECT_TRUE(boxed.widthsValid && boxed.heightsValid);
}

TEST_F(Measuring, GuidesAreMeasuredTogether) {
    UIDList guides{VerticalGuide(10), VerticalGuide(70), VerticalGuide(30)};
    // One entry stands for all three guides: 70 - 10 = 60, whatever their order.
    EXPECT_THAT(geometry->GetWidths(guides, kInner, kPath, kInner), ElementsAre(60));
    EXPECT_THAT(geometry->GetHeights(guides, kInner, kPath, kInner), ElementsAre(0));

    // With no axes named, the height of vertical guides is marked not valid and left out; asking
    // for heights explicitly gives 0.
    const auto both = geometry->GetDimensions(guides, kInner, kPath, kInner);
    EXPECT_THAT(both.widths, ElementsAre(60));
    EXPECT_THAT(both.heights, IsEmpty());
    EXPECT_TRUE(both.widthsValid && !both.heightsValid);
    EXPECT_THAT(geometry->GetDimensions(guides, kInner, kPath, kInner, Axes::kHeights).heights, ElementsAre(0));

    for (const UIDRef& stranger : {HorizontalGuide(0), Rectangle({0, 0, 5, 5})}) {
        const auto mixed = geometry->GetDimensions({guides.First(), guides.Last(), stranger}, kInner, kPath, kInner);
        EXPECT_FALSE(mixed.widthsValid || mixed.heightsValid);
        EXPECT_THAT(mixed.widths, IsEmpty());
    }
}

TEST_F(Measuring, LinesAreMeasuredAlongThemselves) {
    // Each end lies 50 from the start, so direction must not change the length. The stroke of 4
    // adds 2 at either end.
    for (const VoPoint end : {VoPoint{30, 40}, VoPoint{-40, 30}, VoPoint{50, 0}, VoPoint{0, 50}}) {
        SCOPED_TRACE(end);
        const auto line = Stroked(Line({0, 0}, end), 4);
        EXPECT_NEAR(geometry->GetStrokeLength(line, kPath), 50, 1e-9);
        EXPECT_NEAR(geometry->GetStrokeLength(line, kStroke), 54, 1e-9);
    }
    EXPECT_EQ(geometry->GetStrokeLength(VerticalGuide(3), kPath), 0);
}

TEST_F(Measuring, BoundsPassOverWhatHasNoGeometry) {
    const auto member = Rectangle({10, 10, 20, 20});
    SetMatrix(Group({member}), VoMatrix::Translation(100, 0));
    const auto shapeless = NewItem(kPlaceholderItemBoss);

    EXPECT_EQ(geometry->GetItemBounds(member, kPasteboard, kPath), (VoRect{110, 10, 120, 20}));
    EXPECT_EQ(geometry->GetItemBounds(shapeless, kPasteboard, kPath), kInfiniteRect);
    // The item without geometry is skipped, or its infinite rectangle would swallow the rest. The
    // loose box supplies left 50 and bottom 60, the shifted member top 10 and right 120.
    EXPECT_EQ(geometry->GetUnionBounds({shapeless, member, Rectangle({50, 50, 60, 60})}, kPasteboard, kPath),
              (VoRect{50, 10, 120, 60}));
    EXPECT_EQ(geometry->GetUnionBounds({}, kPasteboard, kPath), kEmptyRect);
}

class ResizeRecording : public ResizeFixture {
protected:
    ResizeRecording() { QuerySession<IAutomationManager>()->SetRecording(true); }

    static ScriptData Code(ScriptID code) { return ScriptData::Enumeration(code); }
    static int RecordedCount() { return Utils<IRecordedTransformActions>()->GetActionCount(); }

    static InterfacePtr<IScriptRequestData> LastRequest() {
        // Needs at least one recorded action, since the index is the count less one.
        return Utils<IRecordedTransformActions>()->QueryAction(RecordedCount() - 1)->GetEventAtoms()[0].request;
    }
};

TEST_F(ResizeRecording, ASuccessIsRecordedUntilItIsUndone) {
    const auto item = Rectangle({0, 0, 50, 20});
    // A failed resize leaves no action, and neither does ApplyBoundsCommand, although it succeeds.
    EXPECT_NE(geometry->ResizeItems(item, kInner, kPath, kLeftTop, Times(0, 1)), kSuccess);
    EXPECT_EQ(geometry->ApplyBoundsCommand(item, kInner, kPath, {{0, 0, 5, 5}}), kSuccess);
    EXPECT_EQ(RecordedCount(), 0);

    EXPECT_EQ(geometry->ResizeItems(item, kInner, kPath, kLeftTop, Times(2, 3)), kSuccess);
    // The assertion ends the test if nothing was recorded, before LastRequest() would ask for
    // action -1.
    ASSERT_EQ(RecordedCount(), 1);
    EXPECT_EQ(LastRequest()->GetTag(), kResizeRequestTag);
    const auto parameters = LastRequest()->GetParameters();
    EXPECT_THAT(
        std::vector(parameters.begin(), parameters.end()),
        ElementsAre(ScriptParameter{"in  "_id, ScriptData::List({Code("xyin"_id), Code("ink0"_id)})},
                    ScriptParameter{"zpnt"_id, ScriptData::List({ScriptData::Reals({0, 0}), Code("ink0"_id)})},
                    ScriptParameter{"by  "_id, Code("HowM"_id)}, ScriptParameter{"BoxD"_id, ScriptData::Reals({2, 3})},
                    ScriptParameter{"rPer"_id, ScriptData::Boolean(true)}));
    Undo();
    EXPECT_EQ(RecordedCount(), 0);
}

TEST_F(ResizeRecording, CalculatedDimensionsAreRecordedAsTheirConstraint) {
    Value onSpread = Size(Method::kAdd, {}, 7);
    onSpread.space = Transform::CoordinateSpace::Spread();
    onSpread.spaceDefaulted = false;
    // A calculated dimension puts its constraint's code where the number would be: width 5 with a
    // calculated height becomes 5, KepP. When both are calculated, one code stands for the pair.
    // The space code comes last, in the case that turns spaceDefaulted off.
    const std::pair<Value, ScriptListData> cases[] = {
        {Size(Method::kSet, 5, {}, Constraint::kKeepCurrentProportions), {ScriptData::Real(5), Code("KepP"_id)}},
        {Size(Method::kReshapeKeepingArea, {}, {}, Constraint::kInvertAspect), {Code("InvP"_id)}},
        {onSpread, {Code("KepV"_id), ScriptData::Real(7), Code("xysp"_id)}},
    };
    for (const auto& [value, size] : cases) {
        // Even a resize of nothing is recorded.
        EXPECT_EQ(geometry->ResizeItems({}, kInner, kPath, kLeftTop, value), kSuccess);
        EXPECT_EQ(*LastRequest()->ExtractRequestData("BoxD"_id), ScriptData::List(size));
    }
}

}  // namespace
