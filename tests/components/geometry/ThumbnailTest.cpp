/*
 * Draws thumbnails into a recording port and compares the recorded boxes and the snapshot's size
 * with worked-out values. Boxes are placed relative to the joint bounds of the items drawn, with a
 * margin of 1 on each side, and the whole is then scaled. Where nothing can be drawn, the facade
 * returns no snapshot.
 */
#include "drawing/RecordingPort.h"
#include "host/commands/CommandData.h"
#include "host/drawing/DrawingIDs.h"
#include "host/items/IShape.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/adornments/IPageItemAdornmentList.h"
#include "pageitems/geometry/IItemThumbnailFacade.h"
#include "support/GeometryMatchers.h"
#include "support/TextFixture.h"

namespace {

// The scale for small items; larger ones are reduced until their longer side measures 255.25.
constexpr VoReal kLargestScale = 255.25 / 256;

class Thumbnail : public TextFixture {
protected:
    /// A frame that paints one box.
    UIDRef Image(const VoRect& bounds) {
        const UIDRef frame = Frame(bounds);
        Graphic(frame, bounds);
        return frame;
    }

    static std::vector<VoRect> Boxes(const SnapshotUtils& snapshot) {
        std::vector<VoRect> boxes;
        for (const Mark& mark : Query<RecordingPort>(snapshot.GetPort())->GetPicture()) {
            boxes.push_back(mark.path.ControlBounds());
        }
        return boxes;
    }

    const Utils<Facade::IItemThumbnailFacade> facade;
};

TEST_F(Thumbnail, ItemsAreDrawnFromBackToFrontAndNeverEnlarged) {
    const UIDRef back = Image({10, 20, 110, 70});
    const UIDRef front = Image({0, 0, 5, 5});
    // The front box becomes (30, 30, 40, 40). Seen from the joint corner (10, 20) and with the
    // margin added, it is drawn at (21, 11, 31, 21) before scaling.
    SetMatrix(Group(front), VoMatrix::Scaling(2, 2).Translate(30, 30));
    SetMatrix(spread, VoMatrix::Translation(0, 5000));

    std::unique_ptr<SnapshotUtils> snapshot;
    // The list names front before back, yet back is painted first; the workspace in between adds
    // no box.
    ExpectNoChange([&] { snapshot = facade->DrawThumbnail({front, workspace, back}); });

    ASSERT_TRUE(snapshot);
    const VoMatrix scale = VoMatrix::Scaling(kLargestScale, kLargestScale);
    EXPECT_THAT(snapshot->GetSize(), Near(scale.Transform(VoPoint{102, 52})));
    EXPECT_THAT(Boxes(*snapshot), testing::ElementsAre(Near(scale.Transform(VoRect{1, 1, 101, 51})),
                                                       Near(scale.Transform(VoRect{21, 11, 31, 21}))));
}

TEST_F(Thumbnail, TheLongerSideOfWhatLiesOnThePasteboardIsFitted) {
    EXPECT_THAT(facade->DrawThumbnail(Image({0, 0, 998, 298}))->GetSize(), Near(VoPoint{255.25, 255.25 * 0.3}));

    const VoReal edge = InnerBounds(spread).bottom;
    // The item reaches 900 beyond the edge but counts just up to it: 98 by 498, or 100 by 500 with
    // margins, so the width is a fifth of the height.
    EXPECT_THAT(facade->DrawThumbnail(Image({0, edge - 498, 98, edge + 900}))->GetSize(),
                Near(VoPoint{255.25 * 0.2, 255.25}));
}

TEST_F(Thumbnail, AnInlineItemIsDrawnAgainstTheSpreadOfItsFrame) {
    const auto snapshot = facade->DrawThumbnail(Anchor(Image({0, 0, 10, 10}), TextFrame({0, 0, 50, 50})));
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(Boxes(*snapshot).size(), 1U);
}

TEST_F(Thumbnail, WhatHasNoShapeIsPassedOver) {
    const UIDRef image = Image({0, 0, 10, 10});
    const UIDRef content = Children(TextFrame({0, 0, 50, 50})).front();
    ASSERT_FALSE(Has<IShape>(content));
    const auto snapshot = facade->DrawThumbnail({image, content});
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(Boxes(*snapshot).size(), 1U);
}

TEST_F(Thumbnail, ThereIsNoneOfNothingOrOfWhatIsOffThePasteboard) {
    EXPECT_FALSE(facade->DrawThumbnail(workspace));
    EXPECT_FALSE(facade->DrawThumbnail(Image({9000, 0, 9010, 10})));
}

TEST_F(Thumbnail, FrameEdgesShowWhenTheActiveDocumentPrefersThem) {
    const UIDRef frame = Frame({0, 0, 10, 10});
    InOneStep([&] { Query<IPageItemAdornmentList>(frame)->AddAdornment(kGraphicFrameEdgeAdornmentBoss); });
    // The frame has no content, so nothing but the adornment can paint. The temporary snapshot
    // lives until the end of the expression, by which time Boxes has copied the rects.
    EXPECT_THAT(Boxes(*facade->DrawThumbnail(frame)), testing::IsEmpty());

    InOneStep([&] { Query<IBoolData>(workspace, IID_ITHUMBNAILPREFS)->Set(true); });
    EXPECT_THAT(Boxes(*facade->DrawThumbnail(frame)), testing::Not(testing::IsEmpty()));
}

}  // namespace
