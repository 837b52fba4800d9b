#include "drawing/RecordingPort.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/document/IMasterOverrideable.h"
#include "host/drawing/IAdornmentShape.h"
#include "host/drawing/LayoutView.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IShape.h"
#include "host/session/SessionState.h"
#include "host/session/WLocaleSetting.h"
#include "host/text/IDeferredAnchoredObjectList.h"
#include "host/text/ITextOnPathData.h"
#include "host/text/TextFrameAids.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/adornments/AdornmentIDs.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "support/GeometryMatchers.h"
#include "support/SelectionFixture.h"
#include "support/TestView.h"
#include "text/TextFlowUtils.h"

namespace {

using enum DrawFlags;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr VoRect kBox{0, 0, 100, 50};
constexpr RGBColor kBlue{0, 0, 1};

struct ThumbnailSetting : CVoUnknown<IViewDisplaySetting> {
    using CVoUnknown::CVoUnknown;
    DisplaySetting GetDisplaySetting() const override { return DisplaySetting::kThumbnail; }
};

// Names the first frame whatever the thread looks like, so a marker on another frame shows that
// this answer was not used.
struct OnlyFirstFrameShown : CVoUnknown<ILastFrameFinder> {
    using CVoUnknown::CVoUnknown;
    int32_t GetLastShownIndex(const IFrameList&) const override { return 0; }
};

struct ShownGrid : CVoUnknown<IFrameGridData> {
    using CVoUnknown::CVoUnknown;
    bool IsGridShown() const override { return true; }
};

struct NoInset : CVoUnknown<ITextInset> {
    using CVoUnknown::CVoUnknown;
    bool IsFlushWithOutline() const override { return true; }
};

// Always asks for no marker, yet most markers here are still drawn: the answer counts in a touch
// session.
struct MarkerOff : CVoUnknown<IOversetMarkerState> {
    using CVoUnknown::CVoUnknown;
    bool ShowsMarker() const override { return false; }
};

// Holds no colour until a test sets one, which leaves the edge with the colour it would otherwise
// have.
struct FrameColors : CVoUnknown<IFrameColorService> {
    using CVoUnknown::CVoUnknown;
    std::optional<RGBColor> GetEdgeColor(const UIDRef&) const override { return color; }
    std::optional<RGBColor> color;
};

struct DeferredObjects : CVoUnknown<IDeferredAnchoredObjectList> {
    using CVoUnknown::CVoUnknown;
    std::span<const Entry> GetEntries() const override { return entries; }
    void Clear() override { entries.clear(); }
    std::vector<Entry> entries;
};

// Adds a rectangle and a single point that are easy to recognise in the recorded paths. The UID
// stays unset until a test assigns it, and no marker is drawn before that.
struct TextAlongPath : CVoUnknown<ITextOnPathData> {
    using CVoUnknown::CVoUnknown;
    UID GetTextOnPathUID() const override { return text; }
    void FollowRedefinedScaling(IScaleObject::ScaleContext*) override {}
    void AddOversetBox(IGraphicsPort& port, const IViewPort&) const override { port.AddRectangle(kBox); }
    void AddOversetMark(IGraphicsPort& port, const IViewPort&) const override { port.MoveTo({7, 7}); }
    UID text;
};

DEFINE_HOST_IMPLEMENTATION(TextAlongPath);
DEFINE_HOST_IMPLEMENTATION(ThumbnailSetting);
DEFINE_HOST_IMPLEMENTATION(OnlyFirstFrameShown);
DEFINE_HOST_IMPLEMENTATION(ShownGrid);
DEFINE_HOST_IMPLEMENTATION(NoInset);
DEFINE_HOST_IMPLEMENTATION(MarkerOff);
DEFINE_HOST_IMPLEMENTATION(FrameColors);
DEFINE_HOST_IMPLEMENTATION(DeferredObjects);

// An empty ImplementationID takes away an interface that the parent class has, which gives a
// spline item unable to answer about overriding. The AddTo entries extend the host's own classes,
// so they apply in all of these tests.
const BossTable kBosses{
    Boss("ThumbnailView"_class, {{IID_IVIEWDISPLAYSETTING, "ThumbnailSetting"_impl}}),
    Boss("PathWithText"_class, kSplineItemBoss, {{IID_ITEXTONPATHDATA, "TextAlongPath"_impl}}),
    Boss("TextOnPath"_class, kSplineItemBoss, {{IID_ITEXTONPATHITEM, "Marker"_impl}}),
    Boss("NeverOverridden"_class, kSplineItemBoss, {{IID_IMASTEROVERRIDEABLE, ImplementationID()}}),
    AddTo(kDocumentBoss, {{IID_ILASTFRAMEFINDER, "OnlyFirstFrameShown"_impl}}),
    AddTo(kSessionBoss, {{IID_IFRAMECOLORSERVICE, "FrameColors"_impl}}),
    AddTo(kSplineItemBoss, {{IID_ITEXTINSET, "NoInset"_impl}}),
    AddTo(kStoryBoss, {{IID_IOVERSETMARKERSTATE, "MarkerOff"_impl}}),
    AddTo(kTextContentBoss, {{IID_IFRAMEGRIDDATA, "ShownGrid"_impl}}),
    AddTo(kTextColumnBoss, {{IID_IDEFERREDANCHOREDOBJECTLIST, "DeferredObjects"_impl}}),
};

class FrameEdges : public SelectionFixture {
protected:
    /// What one adornment adds to a fresh port.
    Picture Drawn(const UIDRef& item, DrawFlags flags = kFrameEdges,
                  ClassID adornmentClass = kGraphicFrameEdgeAdornmentBoss) {
        // A new port per call keeps the marks of successive drawings apart, while the fields
        // copied into it carry over from one call to the next.
        const auto port = RecordingPort::Create(device);
        port->options = options;
        port->suppressedMarkers = {unmarked};
        port->resolutionFactor = resolution;
        port->SetTransform(toDevice);
        GraphicsData graphics = port->Graphics();
        graphics.view = view;

        const auto adornment = CreateObject<IAdornmentShape>(adornmentClass);
        // The adornment is asked for its own order bits, so it is drawn in an order that it
        // supports.
        adornment->DrawAdornment(Query<IShape>(item), adornment->GetDrawOrderBits(), graphics, flags);
        // Whatever was drawn, saved states must be balanced and anti-aliasing must be on again,
        // even though the hairlines are recorded with it off.
        EXPECT_EQ(port->SavedStateCount(), 0);
        EXPECT_EQ(port->antiAliasing, AntiAliasing::kOn);
        return port->GetPicture();
    }

    UIDRef BlueLayer() {
        return LayerOf(spread,
                       AddLayer({.name = "Blue", .color = Utils<ISwatchUtils>()->CreateColorSwatch(database, kBlue)}));
    }

    UIDRef Painted(const UIDRef& item, ClassID swatchClass) {
        const UID black = Utils<ISwatchUtils>()->GetBlackSwatchUID(database);
        Utils<IGraphicAttributeUtils>()->ApplyAttributes({MakeAttribute(swatchClass, black)}, item);
        return item;
    }

    UIDRef OversetFrame() {
        const UIDRef frame = TextFrame(kBox);
        SetOverset(StoryOf(frame));
        return frame;
    }

    RecordingPort::Device device = RecordingPort::Device::kOffScreen;
    DrawOptions options;
    VoReal resolution = 1;
    VoMatrix toDevice;
    UID unmarked;
    InterfacePtr<IVoUnknown> view;
};

TEST_F(FrameEdges, EmptyFrameHasAClippedCrossAndAHairlineInItsLayersColour) {
    const Picture picture = Drawn(Frame(kBox, BlueLayer()));
    ASSERT_THAT(picture, SizeIs(2));
    // Two strokes from corner to corner: (0, 0) to (100, 50), then (100, 0) to (0, 50). They are
    // clipped to the same path that the outline strokes next.
    EXPECT_THAT(picture[0].path.points, ElementsAre(VoPoint{0, 0}, VoPoint{100, 50}, VoPoint{100, 0}, VoPoint{0, 50}));
    ASSERT_TRUE(picture[0].clip);
    EXPECT_EQ(picture[0].clip->path, picture[1].path);
    EXPECT_EQ(picture[1].path.ControlBounds(), kBox);
    EXPECT_FALSE(picture[1].clip);
    for (const Mark& mark : picture) {
        EXPECT_EQ(mark.kind, Mark::Kind::kStroke);
        EXPECT_EQ(mark.color, kBlue);
        // Width 0 is the hairline, which doesn't widen with the transform.
        EXPECT_EQ(mark.lineWidth, 0);
        EXPECT_THAT(mark.dash, IsEmpty());
        EXPECT_EQ(mark.antiAliasing, AntiAliasing::kOff);
    }
}

TEST_F(FrameEdges, InAFlexTreeTheEdgeFollowsTheSelection) {
    const UIDRef container = Rectangle(kBox);
    InOneStep([&] { Query<IFlexLayoutContainerAttributes>(container)->SetEnabled(true); });
    const UIDRef child = Rectangle(kBox, container);
    // A plain rectangle is no graphic frame and gets no cross, so its one mark is the edge.
    // Selection plays no part while there is no view.
    EXPECT_THAT(Drawn(child), SizeIs(1)) << "without a view";

    view = TestView::Showing(spread);
    // With a view and nothing selected, the child of the flex container loses its edge, while a
    // rectangle outside the tree keeps its own.
    EXPECT_THAT(Drawn(child), IsEmpty());
    EXPECT_THAT(Drawn(Rectangle(kBox)), SizeIs(1));

    Select(child);
    EXPECT_THAT(Drawn(child), ElementsAre(testing::Field(&Mark::dash, IsEmpty())));
    // Selecting the child also brings out its container, dashed 2 on and 4 off where the child's
    // own edge is solid.
    EXPECT_THAT(Drawn(container), ElementsAre(testing::Field(&Mark::dash, ElementsAre(2, 4))));
}

TEST_F(FrameEdges, OnlyWhatHasAnInsideHasAnEdge) {
    const UIDRef filled = Frame(kBox);
    Graphic(filled, kBox);
    // The graphic takes the cross away and leaves the outline.
    EXPECT_THAT(Drawn(filled), SizeIs(1));
    EXPECT_THAT(Drawn(Oval(kBox)), SizeIs(1));
    EXPECT_THAT(Drawn(TextFrame(kBox)), SizeIs(1));
    // An open path encloses nothing and gets no mark. A group gets none either, but it also raises
    // an assertion because it has no frame data.
    EXPECT_THAT(Drawn(Line({0, 0}, {10, 10})), IsEmpty());

    EXPECT_THAT(Drawn(Group({Oval(kBox), Oval(kBox)})), IsEmpty());
    ExpectAssertion("no GraphicFrameData?");
}

TEST_F(FrameEdges, FlagsAndOptionsChooseAmongEdgeAndMarker) {
    const UIDRef frame = OversetFrame();
    // The marker consists of three marks and doesn't depend on kFrameEdges: 1 + 3 with the flag, 3
    // without it. Preview drops the marker and keeps the edge; printing drops both.
    EXPECT_THAT(Drawn(frame, kFrameEdges), SizeIs(1 + 3));
    EXPECT_THAT(Drawn(frame, kNone), SizeIs(3));
    EXPECT_THAT(Drawn(frame, kFrameEdges | kPreview), SizeIs(1));
    EXPECT_THAT(Drawn(frame, kFrameEdges | kPrinting), IsEmpty());
    options.Set(DrawOption::kMaskOnly, 1);
    EXPECT_THAT(Drawn(frame, kFrameEdges), IsEmpty());
}

TEST_F(FrameEdges, APaintedStrokeStandsForTheEdgeOnlyOnScreen) {
    const UIDRef stroked = Painted(Oval(kBox), kStrokeSwatchAttrBoss);
    // The option alone changes nothing off screen. On a screen the painted stroke replaces the
    // edge, whereas a fill doesn't.
    options.Set(DrawOption::kStrokeAsEdge, 1);
    EXPECT_THAT(Drawn(stroked), SizeIs(1));
    device = RecordingPort::Device::kScreen;
    EXPECT_THAT(Drawn(stroked), IsEmpty());
    EXPECT_THAT(Drawn(Painted(Oval(kBox), kFillSwatchAttrBoss)), SizeIs(1));
}

TEST_F(FrameEdges, ThumbnailsOutlineOnlyWhatWouldBeInvisible) {
    view = CreateBoss("ThumbnailView"_class);
    const UIDRef filled = Frame(kBox);
    Graphic(filled, kBox);
    // Content, a fill or a stroke already makes each of these visible, so the edge would add
    // nothing to the thumbnail.
    for (const UIDRef& item : {filled, TextFrame(kBox), Painted(Oval(kBox), kFillSwatchAttrBoss),
                               Painted(Oval(kBox), kStrokeSwatchAttrBoss)}) {
        EXPECT_THAT(Drawn(item, kFrameEdges | kPreview), IsEmpty());
    }
    // An oval with neither fill nor stroke would vanish, so it keeps its edge.
    EXPECT_THAT(Drawn(Oval(kBox), kFrameEdges | kPreview), SizeIs(1));
    EXPECT_THAT(Drawn(AddText(Rectangle(kBox)), kFrameEdges | kPreview), SizeIs(1));
    EXPECT_THAT(Drawn(OversetFrame(), kNone), IsEmpty());
}

TEST_F(FrameEdges, MasterItemsHaveDotsFourPixelsApart) {
    const UIDRef frame = Frame(kBox, LayerOf(Documents::AddMasterSpread(document)));
    InOneStep([&] { Query<IMasterOverrideable>(frame)->SetAllowsOverride(false); });
    // The gap is divided by both scale and resolution: 4 / (4 * 2) = 0.5 units.
    toDevice = VoMatrix(4, 0, 0, 4, 0, 0);
    resolution = 2;

    const Picture picture = Drawn(frame);
    ASSERT_THAT(picture, SizeIs(2));
    for (const Mark& mark : picture) {
        // A dash of length 0 with round caps paints a dot, and the second number is the distance
        // between dots.
        EXPECT_THAT(mark.dash, ElementsAre(0, 0.5));
        EXPECT_EQ(mark.lineCap, LineCap::kRound);
    }
}

TEST_F(FrameEdges, AMasterItemThatCannotSayWhetherItIsOverridableKeepsItsCross) {
    const UIDRef frame = NewItem("NeverOverridden"_class, LayerOf(Documents::AddMasterSpread(document)));
    InOneStep([&] { Query<IGraphicFrameData>(frame)->SetGraphicFrame(true); });
    // An empty frame normally leaves two marks. Here one is left, along with the assertion about
    // the missing interface.
    EXPECT_THAT(Drawn(frame), SizeIs(1));
    ExpectAssertion("masterOverrideable != nil");
}

TEST_F(FrameEdges, AnchoredFramesTakeTheColourOfTheirTextFrame) {
    // The anchored frame isn't on the blue layer itself; the text frame that holds it is, and both
    // the cross and the outline take that colour.
    const Picture picture = Drawn(Anchor(Frame(kBox), TextFrame(kBox, BlueLayer())));
    ASSERT_THAT(picture, SizeIs(2));
    for (const Mark& mark : picture) EXPECT_EQ(mark.color, kBlue);
}

TEST_F(FrameEdges, TheMarkerIsOnTheLastShownFrameOfAnOversetStory) {
    const UIDRef first = TextFrame(kBox);
    const UIDRef last = TextFrame(kBox);
    // Threading alone brings no marker; the story must also be overset.
    Thread(first, last);
    EXPECT_THAT(Drawn(last, kNone), IsEmpty());

    SetOverset(StoryOf(first));
    EXPECT_THAT(Drawn(first, kNone), IsEmpty());
    EXPECT_THAT(Drawn(last, kNone), SizeIs(3));

    // With this product the document's last-shown-frame answer is followed. It is always index 0
    // here, so the marker moves from the second frame to the first.
    WLocaleSetting::SetLocale({.product = Product::kCopyEditor});
    EXPECT_THAT(Drawn(first, kNone), SizeIs(3));
    EXPECT_THAT(Drawn(last, kNone), IsEmpty());
}

TEST_F(FrameEdges, AGridCoversATextFramesEdgeAndTheSessionMayColourIt) {
    // The grid stands in for the edge of a text frame that has one, so nothing is drawn.
    EXPECT_THAT(Drawn(AddText(Frame(kBox), {.hasFrameGrid = true})), IsEmpty());

    QuerySession<FrameColors>()->color = kBlue;
    EXPECT_EQ(Drawn(TextFrame(kBox)).at(0).color, kBlue);
    // The session's colour reaches the text frame's edge but not that of an oval.
    EXPECT_NE(Drawn(Oval(kBox)).at(0).color, kBlue);
}

TEST_F(FrameEdges, ThePortMayHideTheMarkerAndInATouchSessionSoMayTheStory) {
    const UIDRef frame = OversetFrame();
    const UIDRef other = OversetFrame();
    // The port suppresses by UID, so the second overset frame still has its marker until the touch
    // session lets the story decide.
    unmarked = frame.uid;
    EXPECT_THAT(Drawn(frame, kNone), IsEmpty());
    EXPECT_THAT(Drawn(other, kNone), SizeIs(3));

    QuerySession<ISessionKind>()->Set(SessionKind::kTouch);
    EXPECT_THAT(Drawn(other, kNone), IsEmpty());
}

TEST_F(FrameEdges, TheMarkerKeepsItsSizeOnScreen) {
    device = RecordingPort::Device::kScreen;
    toDevice = VoMatrix(3, 0, 0, 3, 0, 0);
    const Picture picture = Drawn(OversetFrame(), kNone);
    ASSERT_THAT(picture, SizeIs(3));

    const VoRect box = picture[0].path.ControlBounds();
    // The marker is drawn in device coordinates with an identity transform, which is why the scale
    // of 3 doesn't enlarge it. The frame's right edge is at 100 * 3 = 300, and a box of 8 around
    // it runs from 296 to 304.
    EXPECT_EQ(picture[0].transform, VoMatrix());
    EXPECT_EQ(picture[0].color, kWhiteColor);
    EXPECT_DOUBLE_EQ(box.left, 296);
    EXPECT_DOUBLE_EQ(box.right, 304);
    // The frame is 50 * 3 = 150 high on the device, so a top beyond 75 puts the box in the lower
    // half.
    EXPECT_GT(box.top, 75);
    EXPECT_EQ(picture[1].path, picture[0].path);
    EXPECT_EQ(picture[1].color, (RGBColor{1, 0.5, 0.5}));
}

TEST_F(FrameEdges, TextOnAPathShapesItsOwnMarker) {
    const UIDRef path = NewItem("PathWithText"_class);
    EXPECT_THAT(Drawn(path, kNone), IsEmpty());

    const UIDRef text = AddText(NewItem("TextOnPath"_class));
    Query<TextAlongPath>(path)->text = text.uid;
    SetOverset(StoryOf(text));
    const Picture picture = Drawn(path, kNone);
    ASSERT_THAT(picture, SizeIs(3));
    // The box comes from AddOversetBox and the point from AddOversetMark, so the path supplies the
    // shapes while the marker keeps its usual three marks.
    EXPECT_EQ(picture[1].path.ControlBounds(), kBox);
    EXPECT_THAT(picture[2].path.points, ElementsAre(VoPoint{7, 7}));
}

TEST_F(FrameEdges, DeferredObjectsAreDrawnOnceAndBadOnesSkipped) {
    const UIDRef frame = TextFrame(kBox);
    const UIDRef good = Parent(Anchor(Oval(kBox), frame));
    const UIDRef aboveLine = Parent(Anchor(Oval(kBox), frame, AnchoredPosition::kAboveLine));
    // The list of deferred objects hangs on the text column, two levels below the frame.
    const UIDRef column = Children(Children(frame)[0])[0];
    // An object anchored above the line and a frame that is no anchored object come before the
    // good entry, so a bad one must not stop the loop.
    Query<DeferredObjects>(column)->entries = {{aboveLine, 1}, {frame, 2}, {good, 3}};

    Drawn(frame, kNone, kDeferredAnchoredObjectAdornmentBoss);
    ExpectAssertion("bad anchored object");
    // The first drawing empties the list. If it didn't, the good object would be recorded twice.
    Drawn(frame, kNone, kDeferredAnchoredObjectAdornmentBoss);
    EXPECT_THAT(static_cast<TextFlowUtils&>(*Utils<ITextFlowUtils>()).drawnObjects, ElementsAre(std::pair{good, 3}));
}

}  // namespace
