/*
 * Resizes a graphic in a frame and checks that its matrix takes the change while its stored inner
 * bounds stay. Writes run in steps, so undo and the modified state can be checked around them.
 * Objects that lack an interface are built bare from the classes in the table.
 */
#include "host/geometry/IGeometry.h"
#include "host/geometry/IGraphicBounds.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "support/DocumentFixture.h"
#include "support/GeometryMatchers.h"

namespace {

const BossTable kBosses{
    Boss("GraphicWithoutBounds"_class, {{IID_IGEOMETRY, kGeometryGraphicImpl}}),
    Boss("GraphicWithoutTransform"_class,
         {{IID_IGEOMETRY, kGeometryGraphicImpl}, {IID_IGRAPHICBOUNDS, kGraphicBoundsImpl}}),
};

class GraphicGeometry : public DocumentFixture {
protected:
    void Resize(const VoMatrix& matrix, const VoRect& bounds) {
        InOneStep([&] { EXPECT_EQ(Query<IGeometry>(graphic)->SetStrokeBoundingBox(matrix, bounds), kSuccess); });
    }
    void Store(const VoRect& bounds) {
        InOneStep([&] { Query<IGraphicBounds>(graphic)->SetBounds(bounds); });
    }

    const UIDRef graphic = Graphic(Frame({0, 0, 100, 100}), {0, 0, 40, 20});
};

TEST_F(GraphicGeometry, ReachesNewBoundsThroughItsMatrix) {
    SetMatrix(graphic, VoMatrix::Rotation(90));
    ExpectNoChange([&] { Resize(Matrix(graphic), {-20, 0, 0, 40}); });
    ExpectUndoable([&] { Resize(Matrix(graphic), {0, 0, 60, 80}); });
    // Turned by 90 degrees, the 40 by 20 graphic covers 20 by 40. Growing that to 60 by 80 is a
    // factor 2 along its own x and 3 along its own y; moving by 60 brings the left edge from -60
    // to 0.
    EXPECT_EQ(Matrix(graphic), VoMatrix::Scaling(2, 3).Rotate(90).Translate(60, 0));
    SaveAndOpen();
    EXPECT_EQ(InnerBounds(Reopened(graphic)), (VoRect{0, 0, 40, 20}));
}

TEST_F(GraphicGeometry, EmptyBoundsAreOnlyMoved) {
    ExpectUndoable([&] { Store(kEmptyRect); });
    // A size of zero cannot be scaled up, so just the new left and top, 5 and 6, reach the matrix.
    Resize({}, {5, 6, 50, 60});
    EXPECT_EQ(Matrix(graphic), VoMatrix::Translation(5, 6));
}

TEST_F(GraphicGeometry, StoringTheSameBoundsStillModifiesTheDocument) {
    SaveAndOpen();
    InOneStep([&] { Query<IGraphicBounds>(Reopened(graphic))->SetBounds({0, 0, 40, 20}); });
    EXPECT_TRUE(database->IsModified());
}

TEST_F(GraphicGeometry, DoesWithoutMissingInterfaces) {
    EXPECT_EQ(CreateObject<IGeometry>("GraphicWithoutBounds"_class)->GetPathBoundingBox(VoMatrix::Translation(1, 1)),
              kEmptyRect);
    ExpectAssertion("Missing the required IID_IGRAPHICBOUNDS");
    EXPECT_EQ(CreateObject<IGeometry>("GraphicWithoutTransform"_class)->SetPathBoundingBox({0, 0, 5, 5}), kSuccess);
}

}  // namespace
