/*
 * Checks how RecordingPort maps points, uses up paths and saves its state, judged by the marks
 * left in its picture.
 */
#include "drawing/RecordingPort.h"

#include "support/GeometryMatchers.h"
#include "support/SessionFixture.h"

namespace {

class Port : public SessionFixture {
protected:
    // The port must be declared before picture, which refers into it and so shows later marks too.
    InterfacePtr<RecordingPort> port = RecordingPort::Create();
    const Picture& picture = port->GetPicture();
};

TEST_F(Port, ALaterMatrixAppliesFirstAndOnlyToLaterPoints) {
    port->Concatenate(VoMatrix::Translation(100, 0));
    port->MoveTo({1, 1});
    port->Concatenate(VoMatrix::Scaling(2, 3));
    port->LineTo({1, 1});
    port->Stroke();

    ASSERT_EQ(picture.size(), 1U);
    // The second point is scaled to (2, 3) and then shifted by 100; the first was mapped before
    // the scaling came.
    EXPECT_THAT(picture[0].path.points, testing::ElementsAre(VoPoint{101, 1}, VoPoint{102, 3}));
    EXPECT_EQ(Query<IViewPort>(port)->MapToDevice({0, 1}), (VoPoint{100, 3}));
}

TEST_F(Port, PaintingUsesUpThePathUnlessTheStateWasSaved) {
    port->AddRectangle({0, 0, 8, 8});
    {
        const SavedPortState saved(*port);
        port->SetRGBColor(kWhiteColor);
        port->Fill();
        port->Stroke();
    }
    // Fill used up the path, so the stroke inside the block left no mark. Leaving the block brings
    // back both the path and the black colour.
    port->Stroke();

    ASSERT_EQ(picture.size(), 2U);
    EXPECT_EQ(picture[0].color, kWhiteColor);
    EXPECT_EQ(picture[1].color, kBlackColor);
    EXPECT_EQ(picture[1].kind, Mark::Kind::kStroke);
    EXPECT_TRUE(picture[0].path == picture[1].path);
}

TEST_F(Port, MisuseIsReported) {
    port->RestoreState();
    ExpectAssertion("no saved state");
    port->LineTo({1, 1});
    ExpectAssertion("MoveTo");
    port->Stroke();
    EXPECT_TRUE(picture.empty());
}

}  // namespace
