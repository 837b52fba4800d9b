/*
 * Checks what arrives inside an item after a layout has moved or resized it: images, text, group
 * members and nested containers. Items are built and measured on the layer, then moved into a
 * container, and their parts are compared with where they should be. In a hugging container an
 * item should only shift; in a plain row with fill modes it may grow, and the tests follow its
 * content. The helpers return the item they change, so that cases can be composed inside a table.
 */
#include "host/attributes/AttributeIDs.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/geometry/IGeometry.h"
#include "host/items/IHierarchy.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "objectmodel/BossTable.h"
#include "pageitems/fitting/IFrameContentFacade.h"
#include "pageitems/hierarchy/IHierarchyUtils.h"
#include "pageitems/state/Locks.h"
#include "support/FlexFixture.h"
#include "support/GeometryMatchers.h"

namespace {

using enum FlexSizeMode;

// Derives a group-like boss that carries the form field interface, giving the tests a field to lay
// out.
const BossTable kBosses{Boss("FlexTestField"_class, kGroupItemBoss, {{IID_IFORMFIELD, "Marker"_impl}})};

class LayoutResults : public FlexFixture {
protected:
    static UIDRef Stroked(const UIDRef& item, VoReal weight) {
        Utils<IGraphicAttributeUtils>()->ApplyAttributes({MakeAttribute(kStrokeWeightAttrBoss, weight)}, item);
        return item;
    }

    static UIDRef Transformed(const UIDRef& item, const VoMatrix& matrix) {
        SetMatrix(item, matrix);
        return item;
    }

    static UIDRef Locked(const UIDRef& item) {
        NewCommand(kSetLockPositionCmdBoss, item).Set<IIntData>(1).Process();
        return item;
    }

    // The frame is 40 by 20. Its image is 10 by 20, starts 5 in from the corner and so hangs 5
    // below the frame, which makes unwanted fitting visible.
    UIDRef Picture(const VoMatrix& ofImage = {}) {
        const UIDRef frame = Frame({100, 100, 140, 120});
        SetMatrix(Graphic(frame, {105, 105, 115, 125}), ofImage);
        return frame;
    }

    UIDRef Field() {
        const UIDRef field = NewItem("FlexTestField"_class);
        Rectangle({100, 100, 140, 120}, field);
        return field;
    }

    UIDRef Nested() {
        const UIDRef nested = Container({100, 100, 150, 150});
        MoveInto(nested, Picture());
        return nested;
    }

    // Removal and insertion share one sequence, so the layout sees a completed move and not an
    // item without a parent.
    static void MoveInto(const UIDRef& container, const UIDRef& item) {
        CmdUtils::SequenceContext step;
        Utils<IHierarchyUtils>()->RemoveFromHierarchy(item);
        Utils<IHierarchyUtils>()->AddToHierarchy(item, container.uid);
        EXPECT_EQ(step.End(), kSuccess);
    }
};

TEST_F(LayoutResults, EveryKindOfItemArrivesWhole) {
    const VoMatrix turn = VoMatrix::Rotation(30), twice = VoMatrix::Scaling(2, 2);
    const std::pair<const char*, UIDRef> cases[] = {
        {"level line", Stroked(Line({5, 0.5}, {70, 0.5}), 0.7)},
        {"far level line", Stroked(Line({5, 50}, {70, 50}), 0.3)},
        {"upright line", Stroked(Line({50, 5}, {50, 70}), 4)},
        {"slanted line", Stroked(Line({5, 5}, {50, 70}), 4)},
        {"triangle", Stroked(Polygon({{100, 100}, {160, 110}, {110, 130}}), 5)},
        {"text", TextFrame({100, 100, 140, 120})},
        {"turned text", Transformed(TextFrame({100, 100, 140, 120}), turn)},
        {"locked picture", Locked(Picture())},
        {"turned image", Picture(turn)},
        {"turned picture", Transformed(Picture(), turn)},
        {"scaled picture", Transformed(Picture(), twice)},
        {"flipped picture", Transformed(Picture(), VoMatrix::Scaling(-1, 1))},
        {"group", Group({Transformed(Picture(), turn), TextFrame({0, 0, 9, 9}), Group({Picture(), Picture(turn)})})},
        {"turned group", Transformed(Group({Picture(), Oval({0, 0, 9, 9})}), turn)},
        {"container in a group", Group({Nested(), Oval({0, 0, 9, 9})})},
        {"form field", Field()},
        {"container", Nested()},
        {"locked container", Locked(Nested())},
        {"turned container", Transformed(Nested(), turn)},
    };
    for (const auto& [name, item] : cases) {
        SCOPED_TRACE(name);
        // The default padding is 12, so the corner of the stroke bounds, not of the path, should
        // come to 12, 12. The places of the parts are worked out before the move, because it
        // overwrites them.
        const VoPoint offset = VoPoint{12, 12} - StrokeBounds(item).LeftTop();
        const VoPoint size = StrokeBounds(item).Dimensions();
        std::vector<std::pair<UIDRef, VoRect>> places;
        for (const UIDRef part : Query<IHierarchy>(item)->GetDescendents(IGeometry::kIID)) {
            places.emplace_back(part, Bounds(part).MoveRel(offset));
        }

        const UIDRef container = Container({0, 0, 200, 100});
        MoveInto(container, item);
        // The container hugs the item with a padding of 12 on both sides, hence the 24.
        EXPECT_THAT(Bounds(container), Near(VoRect{0, 0, size.x + 24, size.y + 24}, 1e-3));
        // Comparing the parts one by one catches content that stays behind, moves twice or is
        // scaled while the outer box is right.
        for (const auto& [part, bounds] : places) EXPECT_THAT(Bounds(part), Near(bounds, 1e-3)) << part.uid.Get();
    }
}

TEST_F(LayoutResults, AFillingFrameIsRefittedByItsOwnOptions) {
    const UIDRef container = Container({0, 0, 200, 100}, kPlainRow), frame = Picture();
    MoveInto(container, frame);
    // Nothing is fitted yet; the options wait for the layout to resize the frame.
    Utils<Facade::IFrameContentFacade>()->SetFrameFittingOptions(
        frame, {.fittingType = FittingType::kFitProportionally}, /*applyNow=*/false);
    ExpectUndoable([&] { SetContentAttrs(frame, {kFill, kFill}); });
    // The 10 by 20 image grows to the height of 100, which makes it 50 wide, and is centred in
    // 200: from 75 to 125.
    EXPECT_THAT(Bounds(Children(frame)[0]), Near(VoRect{75, 0, 125, 100}));
}

TEST_F(LayoutResults, AFillingFrameThatIsNotRefittedTakesItsImageAlongUnscaled) {
    for (const UIDRef frame : {Picture(), Locked(Picture())}) {
        SetContentAttrs(frame, {kFixed, kFill});
        MoveInto(Container({0, 0, 200, 100}, kPlainRow), frame);
        // Only the width fills, so the frame grows from 40 to 200 and stays 20 high.
        EXPECT_THAT(Bounds(frame), Near(VoRect{0, 0, 200, 20}));
        // The image keeps its 10 by 20 and its distance of 5 from the frame's corner.
        EXPECT_THAT(Bounds(Children(frame)[0]), Near(VoRect{5, 5, 15, 25}));
    }
}

TEST_F(LayoutResults, AContainerInATurnedGroupIsLaidOutAsIfUpright) {
    for (const VoMatrix& matrix : {VoMatrix::Rotation(30).Translate(7, 9), VoMatrix::Scaling(-1, 1)}) {
        SCOPED_TRACE(matrix);
        const UIDRef container = Container({0, 0, 200, 100});
        const UIDRef first = Child(container, 20, 10);
        const UIDRef group = Transformed(Group({container, Oval({0, 0, 9, 9})}), matrix);
        UIDRef second;
        // The child is added while the group is turned, so the container must be laid out under a
        // transformation that it does not carry itself.
        ExpectUndoable([&] { second = Child(container, 60, 30); });

        // Setting the group upright again lets the result be compared with plain numbers: 12 + 20
        // + 20 + 60 + 12 = 124 wide and 12 + 30 + 12 = 54 high.
        SetMatrix(group, {});
        EXPECT_THAT(Bounds(container), Near(VoRect{0, 0, 124, 54}, 1e-3));
        EXPECT_THAT(Bounds(first), Near(VoRect{12, 12, 32, 22}, 1e-3));
        EXPECT_THAT(Bounds(second), Near(VoRect{52, 12, 112, 42}, 1e-3));
    }
}

TEST_F(LayoutResults, AFormFieldIsResized) {
    const UIDRef container = Container({0, 0, 200, 100}, kPlainRow), field = Field();
    SetContentAttrs(field, {kFill, kFill});
    MoveInto(container, field);
    // The field's rectangle, 40 by 20 before, must grow with it to the full container.
    ExpectLayout(field, {{0, 0, 200, 100}});
}

TEST_F(LayoutResults, TextThatKeepsItsSizeIsOnlyMovedAndStaysOnItsSpread) {
    const UIDRef frame = TextFrame({0, 0, 40, 20});
    // With this story flag set, the frame keeps its 40 by 20 despite the fill modes, and auto-size
    // stays on instead of being switched off by the pass.
    NewCommand(kSetStoryOptionFlag2CmdBoss, StoryOf(frame)).Set<IBoolData>(true).Process();
    SetContentAttrs(frame, {kFill, kFill});
    const auto text = Query<ITextFrameAutoSizeData>(Children(frame)[0]);
    InOneStep([&] { text->SetAutoSizeKind(AutoSizeKind::kHeight); });

    MoveInto(Container({50, 50, 200, 100}, kPlainRow), frame);
    EXPECT_THAT(Bounds(frame), Near(VoRect{50, 50, 90, 70}));
    EXPECT_EQ(text->GetAutoSizeKind(), AutoSizeKind::kHeight);

    // The container starts 10 before the spread's right edge. A frame 40 wide would reach 30 past
    // it, but its bounds end at the edge.
    const VoReal edge = Bounds(spread).right;
    MoveInto(Container({edge - 10, 0, edge + 100, 100}, kPlainRow), frame);
    EXPECT_THAT(Bounds(frame), Near(VoRect{edge - 10, 0, edge, 20}));
}

}  // namespace
