/*
 * Checks the fit that crops a picture around its notable object. The tests draw pictures with one
 * red square on a grey ground, attach them to graphics in frames, run the fit through the facade
 * and work out from the matrices where the square has landed. The session facilities let a test
 * choose what the smart-crop engine answers, and record what the fit reports about usage. The fit
 * answers success for a list even when frames in it fail, so the tests look at matrices, stored
 * options and records and not at the result alone.
 */
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "FittingFixture.h"
#include "host/geometry/Spaces.h"
#include "host/objectmodel/ISession.h"
#include "host/session/ITransformSessionPrefs.h"
#include "items/StoredImages.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/fitting/IContentAwareFitPrefs.h"
#include "pageitems/fitting/IPrivateContentAwareFitManager.h"
#include "session/SessionFacilities.h"
#include "support/TemporaryFolder.h"

namespace {

/// A picture of `size` pixels: a grey ground with a little noise, and one red square where `object` says.
std::vector<uint8_t> Picture(cv::Size size, cv::Rect object) {
    // OpenCV keeps colours as blue, green, red, so this is a near-neutral grey and the square's
    // 230 further down is its red.
    cv::Mat pixels(size, CV_8UC3, cv::Scalar(96, 100, 104));
    cv::Mat noise(size, CV_8UC3);
    // The fixed seed gives the same noise in every run. The upper bound is exclusive, so 0 to 11
    // is added to each channel, and the brightest reaches 104 + 11 = 115.
    cv::RNG(7).fill(noise, cv::RNG::UNIFORM, 0, 12);
    pixels += noise;
    // Drawn after the noise, so the square is one flat colour that stands out from the ground.
    cv::rectangle(pixels, object, cv::Scalar(30, 40, 230), cv::FILLED);
    std::vector<uint8_t> png;
    // The extension chooses the format; the vector receives a whole PNG file, which the fit has to
    // decode.
    cv::imencode(".png", pixels, png);
    return png;
}

class ContentAwareFit : public FittingFixture {
protected:
    /// A frame holding a picture of `pixels`, shown at `pointsPerPixel` (down at `pointsPerPixelDown` when it is
    /// given), with its preview's rotation.
    UIDRef PlacedPicture(const VoRect& frame, cv::Size pixels, cv::Rect object, int16_t rotation = 0,
                         VoReal pointsPerPixel = 1, std::optional<VoReal> pointsPerPixelDown = {}) {
        // The bounds of the graphic set the scale: 400 by 300 pixels at 0.5 are 200 by 150 points,
        // and with 1 across and 0.5 down they are 400 by 150.
        const UIDRef image = Graphic(Frame(frame), {0, 0, pixels.width * pointsPerPixel,
                                                    pixels.height * pointsPerPixelDown.value_or(pointsPerPixel)});
        InOneStep([&] { StoredImages::Attach(image, Picture(pixels, object), ProxyKind::kPixels, rotation); });
        return image;
    }

    /// The object's box in the frame's inner coordinates, worked out from the picture's matrix.
    static VoRect ObjectInFrame(const UIDRef& image, cv::Size pixels, cv::Rect object) {
        // Pixels are mapped on the inner bounds axis by axis. A picture 400 pixels wide with
        // bounds of 200 points has x = 0.5, so an object from 320 to 380 lies from 160 to 190.
        const VoRect inner = InnerBounds(image);
        const VoReal x = inner.Width() / pixels.width, y = inner.Height() / pixels.height;
        const VoRect box{inner.left + object.x * x, inner.top + object.y * y, inner.left + object.br().x * x,
                         inner.top + object.br().y * y};
        // Goes from the picture up to the pasteboard and back down into the frame, so a turn or
        // shift of the frame itself cancels out and the box can be compared with the frame's inner
        // bounds.
        const VoMatrix toFrame =
            InnerToPasteboardMatrix(image.FindBoss()) * InnerToPasteboardMatrix(Parent(image).FindBoss()).Inverse();
        return toFrame.Transform(box);
    }

    static bool Contains(const VoRect& outer, const VoRect& inner) {
        // Edges may touch, and the slack takes up rounding from the chain of matrices.
        constexpr VoReal kSlack = 1e-6;
        return inner.left >= outer.left - kSlack && inner.top >= outer.top - kSlack &&
               inner.right <= outer.right + kSlack && inner.bottom <= outer.bottom + kSlack;
    }

    /// Expects the object to show in the frame, and the picture to cover the frame.
    void ExpectShown(const UIDRef& image, cv::Size pixels, cv::Rect object) {
        const VoRect frame = InnerBounds(Parent(image));
        EXPECT_TRUE(Contains(frame, ObjectInFrame(image, pixels, object)))
            << "object " << ObjectInFrame(image, pixels, object) << " frame " << frame;
        const VoMatrix toFrame =
            InnerToPasteboardMatrix(image.FindBoss()) * InnerToPasteboardMatrix(Parent(image).FindBoss()).Inverse();
        // The frame must lie within the picture as well. Without this a picture shrunk until the
        // object fits would pass, though it left part of the frame empty.
        EXPECT_TRUE(Contains(toFrame.Transform(InnerBounds(image)), frame))
            << "picture " << toFrame.Transform(InnerBounds(image));
    }

    // A reference to the facilities of the current session, so what a test sets here is what the
    // fit finds.
    SessionFacilities& facilities = SessionFacilities::Current();
    const InterfacePtr<IPrivateContentAwareFitManager> manager = QuerySession<IPrivateContentAwareFitManager>();
};

const cv::Size kPicture{400, 300};

TEST_F(ContentAwareFit, TheObjectShowsWhereverItLiesAndWhateverTheFrame) {
    // Near the top left corner, near the bottom right one, in the exact middle and near the bottom
    // left. With four frames and two scales this makes 32 fits.
    const cv::Rect places[] = {{20, 20, 60, 60}, {320, 220, 60, 60}, {170, 120, 60, 60}, {10, 200, 50, 80}};
    // Two to one, one to two, square and three to one, so the 4 by 3 picture has to be cropped at
    // the sides for some and at the top and bottom for others.
    const VoRect frames[] = {{100, 100, 300, 200}, {100, 100, 200, 300}, {50, 50, 200, 200}, {0, 0, 330, 110}};
    for (const cv::Rect& object : places) {
        for (const VoRect& frame : frames) {
            for (const VoReal pointsPerPixel : {1.0, 0.5}) {
                SCOPED_TRACE(testing::Message() << "object at " << object.x << ", " << object.y << " in " << frame
                                                << " at " << pointsPerPixel);
                const UIDRef image = PlacedPicture(frame, kPicture, object, 0, pointsPerPixel);
                ExpectUndoable([&] { EXPECT_EQ(facade->ContentAwareFit(Parent(image)), kSuccess); });
                // The frame stays where it is; the fit moves and scales the picture inside it.
                EXPECT_THAT(Bounds(Parent(image)), Near(frame));
                ExpectShown(image, kPicture, object);
                const std::optional<Options> stored = Stored(Parent(image));
                ASSERT_TRUE(stored);
                // The crop is stored as plain crop amounts without a fitting type, and the amounts
                // must agree with where the picture now lies. A fitting type left here would
                // describe another placement than the crop.
                EXPECT_EQ(stored->fittingType, kNone);
                EXPECT_EQ(stored->cropAmounts, *utils->GetCropAmounts(Parent(image)));
            }
        }
    }
}

TEST_F(ContentAwareFit, TurnedPicturesAndFramesKeepTheirTurn) {
    const cv::Rect object{30, 40, 60, 50};
    for (const int16_t rotation : {90, 180, -90, 45}) {
        SCOPED_TRACE(rotation);
        const UIDRef image = PlacedPicture({100, 100, 300, 200}, kPicture, object, rotation);
        // The frame is turned and moved too, so a fit that confuses the frame's coordinates with
        // the pasteboard's would change one of the matrices.
        const VoMatrix turned = VoMatrix::Rotation(30).Translate(40, 10);
        SetMatrix(Parent(image), turned);
        ASSERT_EQ(facade->ContentAwareFit(Parent(image)), kSuccess);
        EXPECT_THAT(Matrix(Parent(image)), Near(turned));
        // The picture's matrix is relative to its frame, so the frame's 30 degrees do not appear
        // in it. Matrices are compared and not angles, because 180 and -180 are the same turn.
        EXPECT_THAT(VoMatrix::Rotation(Matrix(image).GetRotationAngle()), Near(VoMatrix::Rotation(rotation)));
        // Pictures are analysed upright only after whole quarter and half turns.
        if (rotation != 45) ExpectShown(image, kPicture, object);
    }
}

TEST_F(ContentAwareFit, AFailingFrameIsLeftAsItWasWhileTheOthersFit) {
    // Has to be on before the fit, as the records compared at the end are made during it.
    facilities.usage.recordsTransforms = true;
    const cv::Rect object{300, 40, 60, 60};
    const UIDRef fitted = PlacedPicture({100, 100, 300, 200}, kPicture, object);
    // A graphic to which no picture data is attached.
    const UIDRef withoutData = Image();
    // A frame three times as wide as high needs a picture at least three pixels wide.
    const UIDRef tooNarrow = PlacedPicture({0, 300, 300, 400}, {2, 40}, {0, 0, 1, 1});
    const UIDRef undecodable = Graphic(Frame({0, 500, 100, 600}), {0, 0, 50, 50});
    // Three bytes that form no picture: there is data, but decoding it fails.
    InOneStep([&] { StoredImages::Attach(undecodable, {1, 2, 3}); });
    // Fails once its options are cleared, without a command failing: the options must come back all the same.
    const UIDRef withoutExtent = Graphic(Frame({0, 700, 100, 800}), {0, 0, 0, 0});
    // The picture decodes, but the graphic has no width or height from which a scale could be
    // taken.
    InOneStep([&] { StoredImages::Attach(withoutExtent, Picture(kPicture, object), ProxyKind::kPixels, 0); });
    // A frame without sides has no ratio to crop to.
    const UIDRef inPoint = PlacedPicture({0, 900, 0, 900}, kPicture, object);
    const UIDRef failing[] = {withoutData, tooNarrow, undecodable, withoutExtent, inPoint};
    // Options unlike any that a fit stores, so it shows if a failed frame was left cleared or half
    // changed.
    for (const UIDRef& image : failing) Store(Parent(image), {kTopLeft, {1, 2, 3, 4}, kFit, AutoFit::kOff});
    std::vector<VoMatrix> before;
    for (const UIDRef& image : failing) before.push_back(Matrix(image));

    // The good frame stands second, with failures on both sides, so an early failure must not end
    // the run.
    const UIDList frames{Parent(withoutData), Parent(fitted),        Parent(tooNarrow),
                         Parent(undecodable), Parent(withoutExtent), Parent(inPoint)};
    // One list with five failures in six still succeeds as a whole.
    ASSERT_EQ(facade->ContentAwareFit(frames), kSuccess);
    ExpectShown(fitted, kPicture, object);
    int index = 0;
    for (const UIDRef& image : failing) {
        SCOPED_TRACE(image.uid.Get());
        EXPECT_EQ(Matrix(image), before[index++]);
        EXPECT_EQ(Stored(Parent(image)), (Options{kTopLeft, {1, 2, 3, 4}, kFit, AutoFit::kOff}));
    }
    using enum TransformUsage;
    // One entry per frame in the order of the list. The entries name the pictures, although the
    // frames were passed in.
    const std::vector<std::pair<TransformUsage, UIDRef>> recorded{
        {kFailedContentAwareFit, withoutData},   {kFlaggedContentAwareFit, fitted},
        {kFailedContentAwareFit, tooNarrow},     {kFailedContentAwareFit, undecodable},
        {kFailedContentAwareFit, withoutExtent}, {kFailedContentAwareFit, inPoint}};
    auto contentAware = facilities.usage.transforms;
    // Works on a copy and drops the kinds that come before kContentAwareFit in the enumeration, so
    // the order of its values matters here.
    std::erase_if(contentAware, [](const auto& entry) { return entry.first < kContentAwareFit; });
    EXPECT_EQ(contentAware, recorded);
    EXPECT_EQ(facilities.usage.itemsBegun, 6);
    // Failed frames must be ended too, or the begun and ended counts would drift apart.
    EXPECT_EQ(facilities.usage.itemsEnded, 6);
}

TEST_F(ContentAwareFit, TheFirstCropFillsTheFrameCentred) {
    // Crops are in pixels of the 400 by 300 picture. In the first case 100 pixels shown at 1 point
    // each must fill 200 points, a scale of 2; in the second 200 pixels at 0.5 are 100 points,
    // again a scale of 2, though the pixel count equals the width of the frame.
    const struct {
        const char* name;
        VoReal pointsPerPixel, pointsPerPixelDown;
        cv::Rect crop;
    } cases[] = {
        // Twice as high as wide in a frame twice as wide as high: its width decides the scale and the centre.
        {"of another ratio", 1, 1, {100, 50, 100, 200}},
        // As many pixels as the frame has points, on a picture shown at half size: still scaled.
        {"of the frame's size in pixels", 0.5, 0.5, {100, 100, 200, 100}},
        // A picture shown at half its height: each axis has its own points per pixel.
        {"on a picture squeezed down", 1, 0.5, {100, 50, 100, 200}},
        {"on a picture squeezed across", 0.5, 1, {100, 100, 200, 50}},
    };
    // The engine's answer is replaced by a given crop, so the expected place follows from the
    // numbers alone and not from what the engine sees in the picture.
    facilities.smartCropAnswer = SmartCropAnswer::kGivenFirst;
    for (const auto& [name, pointsPerPixel, pointsPerPixelDown, crop] : cases) {
        SCOPED_TRACE(name);
        // The crop is handed over as left, top, right and bottom, not as a corner with a size.
        facilities.givenFirstCrop = {VoReal(crop.x), VoReal(crop.y), VoReal(crop.br().x), VoReal(crop.br().y)};
        const UIDRef image =
            PlacedPicture({100, 100, 300, 200}, kPicture, {20, 20, 60, 60}, 0, pointsPerPixel, pointsPerPixelDown);
        ASSERT_EQ(facade->ContentAwareFit(Parent(image)), kSuccess);
        const VoRect frame = InnerBounds(Parent(image)), shown = ObjectInFrame(image, kPicture, crop);
        EXPECT_NEAR(shown.left + shown.Width() / 2, frame.left + frame.Width() / 2, 1e-6) << shown;
        EXPECT_NEAR(shown.top + shown.Height() / 2, frame.top + frame.Height() / 2, 1e-6) << shown;
        EXPECT_NEAR(shown.Width(), frame.Width(), 1e-6) << shown;
        // The height may run over, as in the first case, where 200 pixels at twice their size are
        // 400 points in a frame 100 high. Less than the frame would leave a gap.
        EXPECT_GE(shown.Height(), frame.Height() - 1e-6) << shown;
    }
}

TEST_F(ContentAwareFit, WhatTheEngineRefusesChangesNothing) {
    const UIDRef image = PlacedPicture({100, 100, 300, 200}, kPicture, {20, 20, 60, 60});
    // An error, an exception, too few candidates and an empty crop must all end the same way, with
    // the picture and its options as they were.
    for (const SmartCropAnswer answer : {SmartCropAnswer::kFailure, SmartCropAnswer::kException,
                                         SmartCropAnswer::kOneCandidate, SmartCropAnswer::kEmptyFirst}) {
        SCOPED_TRACE(static_cast<int>(answer));
        facilities.smartCropAnswer = answer;
        // An exception is caught on the way and its text printed; the other answers must print
        // nothing. The captured output has to be fetched in each round before a new capture may
        // start.
        testing::internal::CaptureStdout();
        ExpectNoChange([&] { EXPECT_EQ(facade->ContentAwareFit(Parent(image)), kSuccess); });
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  answer == SmartCropAnswer::kException ? "The smart-crop engine was told to throw\n" : "");
    }
    // The engine computes again, so the missing installation folder is now the sole reason for the
    // fit to change nothing.
    facilities.smartCropAnswer = SmartCropAnswer::kComputed;
    facilities.installationFolder.reset();
    ExpectNoChange([&] { EXPECT_EQ(facade->ContentAwareFit(Parent(image)), kSuccess); });
}

TEST_F(ContentAwareFit, TheEngineIsToldWhereTheFaceDetectorLies) {
    const TemporaryFolder installation;
    facilities.installationFolder = installation.Path().string();
    const UIDRef image = PlacedPicture({100, 100, 300, 200}, kPicture, {20, 20, 60, 60});
    // Success is also answered when nothing was cropped, so the folder compared below is the real
    // check.
    ASSERT_EQ(facade->ContentAwareFit(Parent(image)), kSuccess);
    EXPECT_EQ(facilities.faceDetectorFolder,
              (installation.Path() / "Resources/Required/ContentAwareFit/FaceDetector/config").string());
}

TEST_F(ContentAwareFit, TheSessionKeepsItsScalingPreference) {
    const auto prefs = QuerySessionPreferences<ITransformSessionPrefs>();
    const UIDRef image = PlacedPicture({100, 100, 300, 200}, kPicture, {20, 20, 60, 60});
    // A crop that works and one that fails leave the fit at different points, and the preference
    // has to be put back on both ways.
    for (const SmartCropAnswer answer : {SmartCropAnswer::kComputed, SmartCropAnswer::kFailure}) {
        // Both starting values are needed: a fit that simply left the preference at one fixed
        // value would pass with the other missing.
        for (const bool keep : {false, true}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(answer) << ' ' << keep);
            facilities.smartCropAnswer = answer;
            prefs->SetKeepScaling(keep);
            EXPECT_EQ(facade->ContentAwareFit(Parent(image)), kSuccess);
            EXPECT_EQ(prefs->GetKeepScaling(), keep);
        }
    }
}

TEST_F(ContentAwareFit, AutoFitKeepsTheCrop) {
    const cv::Rect object{300, 200, 60, 60};
    const UIDRef plain = PlacedPicture({100, 100, 300, 200}, kPicture, object);
    const UIDRef autoFitted = PlacedPicture({100, 100, 300, 200}, kPicture, object);
    // The two frames differ in this setting alone, so the plain one shows where the crop should
    // be.
    Store(Parent(autoFitted), {kCenter, {}, kNone, AutoFit::kOn});
    ASSERT_EQ(facade->ContentAwareFit(UIDList{Parent(plain), Parent(autoFitted)}), kSuccess);
    // Auto-fit must not fit the picture once more after the crop, which would move it away from
    // the plain one.
    EXPECT_THAT(Matrix(autoFitted), Near(Matrix(plain)));
    ExpectShown(autoFitted, kPicture, object);
    // The fit clears and rewrites the stored options, but this setting has to survive it.
    EXPECT_EQ(Stored(Parent(autoFitted))->autoFit, AutoFit::kOn);
    EXPECT_EQ(Stored(Parent(plain))->autoFit, AutoFit::kOff);
}

TEST_F(ContentAwareFit, EligibilityDependsOnWhoAsks) {
    const UIDRef image = PlacedPicture({100, 100, 300, 200}, kPicture, {20, 20, 60, 60});
    const UIDRef withOwnFitting = PlacedPicture({100, 300, 300, 400}, kPicture, {20, 20, 60, 60});
    // A frame with a fitting of its own can still be cropped when the user asks, but not when it
    // would happen by default.
    Store(Parent(withOwnFitting), {kCenter, {}, kFill, AutoFit::kOff});
    const UIDRef locked = Lock(PlacedPicture({100, 500, 300, 600}, kPicture, {20, 20, 60, 60}));
    const UIDRef empty = Frame({400, 100, 500, 200});

    // The flag and a frame's own fitting hold back the default and leave the user free. A locked
    // item or an empty frame is refused to both. The picture itself is as good an answer as its
    // frame.
    const struct {
        UIDRef item;
        bool suppressed;
        bool byUser, byDefault;
    } cases[] = {
        {Parent(image), false, true, true},    {image, false, true, true},
        {Parent(image), true, true, false},    {Parent(withOwnFitting), false, true, false},
        {Parent(locked), false, false, false}, {empty, false, false, false},
    };
    for (const auto& [item, suppressed, byUser, byDefault] : cases) {
        SCOPED_TRACE(testing::Message() << item.uid.Get() << (suppressed ? " suppressed" : ""));
        // The manager belongs to the session and keeps the flag, so each case sets or clears it
        // anew.
        suppressed ? manager->SetFlag() : manager->ClearFlag();
        EXPECT_EQ(manager->CanContentAwareFit(item, true), byUser);
        EXPECT_EQ(facade->CanContentAwareFit(item), byUser);
        EXPECT_EQ(manager->CanContentAwareFit(item, false), byDefault);
    }
    // Cleared for the list below, and so that the flag does not stay set in the session's manager.
    manager->ClearFlag();
    // One fitting item is enough for a list: the empty frame and the one with its own fitting are
    // refused by default, the last is not.
    EXPECT_TRUE(manager->CanContentAwareFit(UIDList{empty, Parent(withOwnFitting), Parent(image)}, false));
}

TEST_F(ContentAwareFit, TheCommandTellsOfMovesAndResizesEvenWithNothingToFit) {
    const UIDRef image = PlacedPicture({100, 100, 300, 200}, kPicture, {20, 20, 60, 60});
    // An empty frame comes first, with nothing to fit, and then a real one; observers must hear of
    // both kinds of change either way.
    for (const UIDList& items : {UIDList(Frame({400, 100, 500, 200})), UIDList(Parent(image))}) {
        // Must exist before the fit, since it logs what is broadcast while it listens.
        const BroadcastLog log(GetRootRef(database));
        EXPECT_EQ(facade->ContentAwareFit(items), kSuccess);
        const auto moved = log.On(IID_ITRANSFORM_CHANGE), resized = log.On(IID_IGEOMETRY_CHANGE);
        // Stops the test before back is called on an empty log.
        ASSERT_FALSE(moved.empty());
        EXPECT_EQ(moved.back().change, kContentAwareFitCmdBoss);
        ASSERT_FALSE(resized.empty());
        EXPECT_EQ(resized.back().change, kItemsResizedChange);
    }
    EXPECT_EQ(Undo(), "Content Aware Crop");
}

TEST_F(ContentAwareFit, TheDefaultIsASessionSettingWithoutUndo) {
    facilities.usage.isLoggerEnabled = true;
    const BroadcastLog log(QuerySessionPreferences<ISubject>());
    // Counted before the puts, so the comparison further down shows that none of them left a step
    // to undo.
    const int steps = UndoCount();
    EXPECT_FALSE(facade->IsContentAwareFitDefault());
    // True comes twice so that the second put changes nothing.
    for (const bool isDefault : {true, true, false}) {
        EXPECT_EQ(facade->SetContentAwareFitAsDefault(isDefault), kSuccess);
        EXPECT_EQ(facade->IsContentAwareFitDefault(), isDefault);
    }
    EXPECT_EQ(UndoCount(), steps);
    // Two events for three puts: repeating a value is not logged as a use.
    EXPECT_EQ(facilities.usage.loggerEvents,
              (std::vector<UsageEvent>{{{"ContentAwareFit", "globalPreference", "on"}, {{"value", int64_t{0}}}},
                                       {{"ContentAwareFit", "globalPreference", "off"}, {{"value", int64_t{0}}}}}));
    // The broadcast, unlike the usage log, goes out for every put, the repeated one included.
    EXPECT_EQ(std::ranges::count_if(log.entries,
                                    [](const auto& entry) { return entry.protocol == IID_ICONTENTAWAREFITPREFS; }),
              3);
}

}  // namespace
