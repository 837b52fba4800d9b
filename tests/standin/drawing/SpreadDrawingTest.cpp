/*
 * Draws spreads, layers and single items into a RecordingPort and checks the marks that come out:
 * their order, boxes, colours, clips and dashes. Filled and Stroked give an item its paint, Draw
 * returns the picture, and Boxes reduces it to rectangles in the coordinates of the output. Two
 * small classes, made known through the boss table, take part in the drawing: one adds a mark at
 * each draw step, the other can claim an item before it is drawn.
 */
#include "drawing/RecordingPort.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/IStrokeStyleList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/drawing/IAdornmentShape.h"
#include "host/items/IShape.h"
#include "host/objectmodel/Services.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/adornments/IPageItemAdornmentList.h"
#include "support/DocumentFixture.h"
#include "support/GeometryMatchers.h"

namespace {

using testing::ElementsAre;

constexpr RGBColor kRed{1, 0, 0};
constexpr RGBColor kBlue{0, 0, 1};

/// Strokes a unit square with the number of the draw order as the line width, and leaves the port's state changed.
class OrderAdornment final : public CAdornmentShape {
public:
    using CAdornmentShape::CAdornmentShape;

    AdornmentDrawOrder GetDrawOrderBits() const override { return AdornmentDrawOrder::kAll; }

    void Draw(IShape*, AdornmentDrawOrder order, GraphicsData& graphics, DrawFlags) override {
        graphics.port.SetLineWidth(static_cast<int32_t>(order));
        graphics.port.AddRectangle({0, 0, 1, 1});
        graphics.port.Stroke();
        // If this scaling lasted beyond the call, the next mark would not have the transform that
        // the adornment test expects.
        graphics.port.Concatenate(VoMatrix::Scaling(9, 9));
    }
};

/// Claims the drawing of one item, and notes all that it is asked about.
class Veto final : public CVoUnknown<IDrwEvtHandler> {
public:
    using CVoUnknown::CVoUnknown;

    // The priority is read here, so it has to be set before registration. Lower numbers are asked
    // first.
    void Register(IDrwEvtDispatcher& dispatcher) override { dispatcher.RegisterHandler(kEvent, *this, priority); }
    void Unregister(IDrwEvtDispatcher& dispatcher) override { dispatcher.UnregisterHandler(kEvent, *this); }

    bool HandleEvent(DrawEvent, const DrawEventData& data) override {
        asked.push_back(GetUIDRef(data.object));
        return asked.back() == claimed;
    }

    static constexpr DrawEvent kEvent = DrawEvent::kBeforeShape;
    int32_t priority = 5;
    // While unset, this matches none of the items drawn here, and the handler only takes notes.
    UIDRef claimed;
    std::vector<UIDRef> asked;
};

DEFINE_HOST_IMPLEMENTATION(OrderAdornment);
DEFINE_HOST_IMPLEMENTATION(Veto);

const BossTable kBosses{
    Boss("OrderAdornment"_class, {{IID_IADORNMENTSHAPE, "OrderAdornment"_impl}}),
    ServiceBoss("Veto"_class, {kDrawEventService}, {{IID_IDRWEVTHANDLER, "Veto"_impl}}),
};

class Drawing : public DocumentFixture {
protected:
    // The assertion returns from this function alone, so after a failure the calling test goes on.
    static void Apply(const UIDRef& item, ClassID attributeClass, const auto& value) {
        ASSERT_EQ(Utils<IGraphicAttributeUtils>()->ApplyAttributes({MakeAttribute(attributeClass, value)}, item),
                  kSuccess);
    }
    UID Swatch(const RGBColor& color) const { return Utils<ISwatchUtils>()->CreateColorSwatch(database, color); }

    UIDRef Filled(const UIDRef& item, const RGBColor& color = kRed) {
        Apply(item, kFillSwatchAttrBoss, Swatch(color));
        return item;
    }
    UIDRef Stroked(const UIDRef& item, VoReal weight) {
        Apply(item, kStrokeSwatchAttrBoss, Swatch(kBlue));
        Apply(item, kStrokeWeightAttrBoss, weight);
        return item;
    }

    // Each call gets a port of its own, so that pictures don't mix. A count other than 0 means
    // that some step saved the port's state without restoring it.
    static Picture Draw(const UIDRef& object, DrawFlags flags = DrawFlags::kNone) {
        const auto port = RecordingPort::Create();
        port->Draw(object, flags);
        EXPECT_EQ(port->SavedStateCount(), 0);
        return port->GetPicture();
    }

    static std::vector<VoRect> Boxes(const Picture& picture) {
        std::vector<VoRect> boxes;
        for (const Mark& mark : picture) boxes.push_back(mark.path.ControlBounds());
        return boxes;
    }
};

TEST_F(Drawing, ASpreadIsItsPagesAndThenItsPaintedItemsFromBackToFront) {
    const UIDRef back = Stroked(Filled(Rectangle({0, 0, 10, 20})), 2);
    Rectangle({1, 1, 2, 2});
    const UIDRef front = Filled(Oval({0, 0, 4, 4}));
    Apply(front, kFillTintAttrBoss, 25.0);
    SetMatrix(back, VoMatrix::Scaling(2, 2));
    SetMatrix(Group({back, front}), VoMatrix::Translation(100, 0));

    Picture picture;
    ExpectNoChange([&] { picture = Draw(spread); });
    const VoRect page{-306, -396, 306, 396};
    // The back rectangle is doubled to 20 by 40 and then shifted by 100 with its group. The
    // rectangle without fill or stroke leaves no mark.
    const VoRect rectangle{100, 0, 120, 40};
    ASSERT_THAT(Boxes(picture), ElementsAre(page, page, rectangle, rectangle, VoRect{100, 0, 104, 4}));
    EXPECT_EQ(picture[0].color, kWhiteColor);
    EXPECT_EQ(picture[2].color, kRed);
    EXPECT_EQ(picture[3].kind, Mark::Kind::kStroke);
    // The mark keeps the item's own width of 2, which the scaling by 2 turns into 4.
    EXPECT_EQ(picture[3].lineWidth * picture[3].transform.GetXScale(), 4);
    // A tint of 25 keeps a quarter of the red, so green and blue rise to 1 - 0.25 = 0.75.
    EXPECT_EQ(picture[4].color, (RGBColor{1, 0.75, 0.75}));
    // Drawn alone, the item still sits where its group puts it.
    EXPECT_THAT(Boxes(Draw(front)), ElementsAre(VoRect{100, 0, 104, 4}));
}

TEST_F(Drawing, ContentIsClippedToEveryFrameAroundItButStrokesAreNot) {
    const UIDRef outer = Stroked(Frame({0, 0, 50, 50}), 1);
    Graphic(Frame({10, 10, 90, 20}, outer), {-5, -5, 100, 100});

    const Picture picture = Draw(outer);
    ASSERT_THAT(Boxes(picture), ElementsAre(VoRect{-5, -5, 100, 100}, VoRect{0, 0, 50, 50}));
    // The clips form a chain from the nearest frame outwards. The inner frame reaches past the
    // outer one, and each keeps its full path in the chain instead of being cut to the overlap.
    const auto& clip = picture[0].clip;
    ASSERT_TRUE(clip && clip->outer);
    EXPECT_EQ(clip->path.ControlBounds(), (VoRect{10, 10, 90, 20}));
    EXPECT_EQ(clip->outer->path.ControlBounds(), (VoRect{0, 0, 50, 50}));
    EXPECT_FALSE(picture[1].clip);
}

TEST_F(Drawing, AOneSidedStrokeIsTheClippedHalfOfAWiderOne) {
    const UIDRef item = Stroked(Rectangle({0, 0, 10, 10}), 3);
    for (const StrokeAlignment alignment : {StrokeAlignment::kInside, StrokeAlignment::kOutside}) {
        Apply(item, kStrokeAlignmentAttrBoss, alignment);
        // The mark is copied, because the picture is gone after this statement. A stroke of 3 is
        // drawn 6 wide and clipped by its own path, which leaves 3 on one side.
        const Mark stroke = Draw(item).at(0);
        EXPECT_EQ(stroke.lineWidth, 6);
        ASSERT_TRUE(stroke.clip);
        EXPECT_TRUE(stroke.clip->path == stroke.path);
        EXPECT_EQ(stroke.clip->keepsInside, alignment == StrokeAlignment::kInside);
    }
}

TEST_F(Drawing, OnlyADashedStrokeHasDashesAndGaps) {
    const UIDRef line = Stroked(Line({0, 0}, {50, 0}), 1);
    Apply(line, kDashValuesAttrBoss, DashPattern{{5, 2}});
    Apply(line, kGapSwatchAttrBoss, Swatch(kRed));
    // Dash values and gap colour have no effect until the stroke type is a dashed one. After that
    // the gap colour comes first, as a solid line, and the dashes go over it.
    EXPECT_THAT(Draw(line), ElementsAre(testing::Field(&Mark::dash, testing::IsEmpty())));

    Apply(line, kGraphicStyleStrokeLineImplAttrBoss,
          Query<IStrokeStyleList>(workspace)->GetStrokeType(kDashedStrokeBoss));
    const Picture picture = Draw(line);
    ASSERT_EQ(picture.size(), 2U);
    EXPECT_TRUE(picture[0].color == kRed && picture[0].dash.empty());
    EXPECT_EQ(picture[1].color, kBlue);
    EXPECT_THAT(picture[1].dash, ElementsAre(5, 2));
}

TEST_F(Drawing, HiddenLayersNeverShowAndNonprintingItemsDontPrint) {
    Filled(Rectangle({0, 0, 1, 1}, LayerOf(spread, AddLayer({.visible = false}))));
    Apply(Filled(Rectangle({0, 0, 2, 2})), kNonprintingAttrBoss, true);

    // Two marks come from the page and one from the nonprinting item; the hidden layer adds none.
    EXPECT_EQ(Draw(spread).size(), 3U);
    EXPECT_EQ(Draw(spread, DrawFlags::kPreview).size(), 2U);
    EXPECT_EQ(Draw(spread, DrawFlags::kPrinting).size(), 1U);
}

TEST_F(Drawing, AdornmentsDrawAroundFillContentAndStrokeInInnerCoordinates) {
    const UIDRef frame = Stroked(Filled(Frame({0, 0, 10, 10})), 3);
    Graphic(frame, {0, 0, 5, 5});
    SetMatrix(frame, VoMatrix::Translation(20, 0));
    InOneStep([&] { Query<IPageItemAdornmentList>(frame)->AddAdornment("OrderAdornment"_class); });

    std::vector<VoReal> steps;
    for (const Mark& mark : Draw(frame)) {
        EXPECT_EQ(mark.transform, VoMatrix::Translation(20, 0));
        // Fills become their negative width and strokes their line width, so one list of numbers
        // tells them apart. The frame's stroke of 3 is no power of two and can't be mistaken for a
        // draw order.
        steps.push_back(mark.kind == Mark::Kind::kFill ? -mark.path.ControlBounds().Width() : mark.lineWidth);
    }
    const int fill = -10, content = -5, stroke = 3;
    EXPECT_THAT(steps, ElementsAre(0x1, 0x2, 0x4, 0x8, 0x10, fill, 0x20, 0x40, content, 0x80, 0x100, 0x200, 0x400,
                                   stroke, 0x800, 0x1000, 0x2000));
}

TEST_F(Drawing, TheFirstHandlerToClaimAnItemKeepsItAndItsChildrenFromBeingDrawn) {
    const UIDRef shown = Filled(Rectangle({0, 0, 1, 1}));
    const UIDRef claimed = Group(Filled(Rectangle({0, 0, 2, 2})));
    const auto dispatcher = QuerySession<IDrwEvtDispatcher>();
    const auto early = CreateObject<Veto>("Veto"_class);
    // At 1 this handler comes before the one found through the service, which has the default of
    // 5.
    early->priority = 1;
    early->claimed = claimed;
    early->Register(*dispatcher);

    EXPECT_THAT(Boxes(Draw(layer)), ElementsAre(VoRect{0, 0, 1, 1}));
    // The rectangle inside the group is missing here, as a claim also ends the walk below the
    // item. The later handler is not even asked about the group.
    EXPECT_THAT(early->asked, ElementsAre(layer, shown, claimed));
    for (const auto& handler : QueryServices<IDrwEvtHandler>(kDrawEventService)) {
        if (GetClass(handler) != "Veto"_class) continue;
        EXPECT_THAT(Query<Veto>(handler)->asked, ElementsAre(layer, shown));
    }

    early->Unregister(*dispatcher);
    EXPECT_EQ(Draw(layer).size(), 2U);
}

TEST_F(Drawing, ShapesAreVisitedInTheOrderInWhichTheyDraw) {
    const UIDRef member = Rectangle({0, 0, 1, 1});
    const UIDRef group = Group(member);
    const UIDRef front = Oval({0, 0, 1, 1});

    std::vector<UIDRef> visited;
    // Parents come before their children, unlike in GetDescendents, and shapes without any paint
    // are visited too.
    Query<IShape>(layer)->IterateShapeDrawOrder_([&](IShape& shape) { visited.push_back(GetUIDRef(&shape)); });
    EXPECT_THAT(visited, ElementsAre(layer, group, member, front));
}

}  // namespace
