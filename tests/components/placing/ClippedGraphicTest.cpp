/*
 * Checks that a clipped image gets a frame around its visible part only, both when it is placed
 * and when it is pasted. The fixture gives one image bounds and a clipping path that overlap in
 * part. Each test runs one command on it and compares the bounds of frame and image.
 */
#include "host/geometry/IGraphicBounds.h"
#include "host/geometry/IPathGeometry.h"
#include "host/items/StructureCmdData.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/creation/IPlacePIData.h"
#include "support/DocumentFixture.h"
#include "support/GeometryMatchers.h"

namespace {

const BossTable kTestBosses{
    Boss("ClippedImage"_class, kImageItemBoss, {{IID_IPATHGEOMETRY, kPathGeometryImpl}}),
};

/// An image of 40 by 20, whose clipping path sticks out below it.
class ClippedGraphic : public DocumentFixture {
protected:
    ClippedGraphic() {
        const UIDRef outline = Rectangle({10, 5, 30, 50});
        InOneStep([&] {
            Query<IGraphicBounds>(image)->SetBounds({0, 0, 40, 20});
            Query<IPathGeometry>(image)->CopyFrom(Query<IPathGeometry>(outline));
        });
        // What shows is the overlap of {0, 0, 40, 20} and the path's {10, 5, 30, 50}, so {10, 5,
        // 30, 20}, which this shift takes to {110, 5, 130, 20}.
        SetMatrix(image, VoMatrix::Translation(100, 0));
    }

    const UIDRef image = NewItem("ClippedImage"_class, Frame({0, 0, 1, 1}));
};

TEST_F(ClippedGraphic, IsPlacedInAFrameAroundWhatShows) {
    const UIDRef frame = NewCommand(kPlaceGraphicFrameCmdBoss, image)
                             .Set<IPlacePIData>(layer, std::vector<VoPoint>{{0, 200}}, false)
                             .ProcessForItems()
                             .First();
    EXPECT_EQ(Bounds(frame), (VoRect{110, 205, 130, 220}));
    // The point acts as an offset here: the image goes down by 200 and keeps its x of 100.
    EXPECT_EQ(Bounds(image), (VoRect{100, 200, 140, 220}));
}

TEST_F(ClippedGraphic, IsPastedInAFrameAroundWhatShows) {
    const UIDRef frame = NewCommand(kPasteGraphicItemCmdBoss)
                             .Set<IDuplicateCmdData>(CopyRequest{image, layer})
                             .ProcessForItems()
                             .First();
    EXPECT_EQ(Bounds(frame), (VoRect{110, 5, 130, 20}));
    EXPECT_EQ(Bounds(Children(frame).at(0)), Bounds(image));
}

}  // namespace
