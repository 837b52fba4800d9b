/*
 * Tests turning the rectangle of a graphic into a polygon, either written into a given geometry or
 * created as a new object in the document. Both start from an image of 40 by 20 inside a larger
 * frame.
 */
#include "PathFixture.h"
#include "host/geometry/IPolygonConverter.h"
#include "host/text/TextIDs.h"

namespace {

class RectToPolygon : public PathFixture {
protected:
    const UIDRef image = Graphic(Frame({0, 0, 100, 100}), {0, 0, 40, 20});
    const InterfacePtr<IPolygonConverter> converter = Query<IPolygonConverter>(image);
};

TEST_F(RectToPolygon, KeepsScaleAndSkewButNotRotationPositionOrMirror) {
    // The first corner stays at {0,0} throughout. A skew of 45 degrees shifts the lower side by
    // its height of 20, to the left if the item is also flipped vertically.
    const std::pair<VoMatrix, Points> cases[]{
        {VoMatrix::Translation(7, 9), {{0, 0}, {40, 0}, {40, 20}, {0, 20}}},
        {VoMatrix::Scaling(2, 0.5).Rotate(30), {{0, 0}, {80, 0}, {80, 10}, {0, 10}}},
        {VoMatrix::Scaling(-2, 1), {{0, 0}, {80, 0}, {80, 20}, {0, 20}}},
        {VoMatrix::HorizontalSkew(45), {{0, 0}, {40, 0}, {60, 20}, {20, 20}}},
        {VoMatrix::Scaling(1, -1).SkewHorizontal(45), {{0, 0}, {40, 0}, {20, 20}, {-20, 20}}},
    };
    // Reused for each matrix, so the single closed path shows that older paths are replaced.
    const auto polygon = Scratch({Open({{1, 1}})});
    for (const auto& [matrix, corners] : cases) {
        SetMatrix(image, matrix);
        EXPECT_TRUE(converter->ConvertToPolygon(polygon));
        EXPECT_EQ(Anchors(polygon), corners) << matrix;
        EXPECT_TRUE(polygon->GetNumPaths() == 1 && polygon->IsPathClosed(0));
    }
    EXPECT_FALSE(converter->ConvertToPolygon(nullptr));
}

TEST_F(RectToPolygon, MakesAPolygonObjectInTheDocument) {
    UIDRef polygon;
    ExpectUndoable([&] { InOneStep([&] { polygon = GetUIDRef(converter->CreatePolygon()); }); });
    EXPECT_EQ(polygon.database, database);
    EXPECT_EQ(GetClass(polygon), kStandOffPolygonBoss);
    EXPECT_EQ(PathsOf(polygon)->GetPathBoundingBox(), (VoRect{0, 0, 40, 20}));
}

}  // namespace
