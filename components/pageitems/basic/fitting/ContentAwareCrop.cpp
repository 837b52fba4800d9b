/*
 * Finds the part of a picture worth showing in a frame of given size. The encoded bytes are
 * decoded and turned, the frame's ratio is checked against the pixels, and the smart-crop engine
 * gets a four-channel copy with a request built around that ratio. The engine's first proposal
 * comes back together with the size of the turned picture, as its coordinates mean nothing without
 * it. Each failure on the way, exceptions included, ends as no crop.
 */
#include "pageitems/basic/fitting/ContentAwareCrop.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <cmath>
#include <cstring>
#include <iostream>

#include "host/imaging/SmartCrop.h"
#include "host/plugins/FileUtils.h"

namespace {

using namespace SmartCrop;

// Where the engine's face detector finds its configuration, under the installation's resources.
constexpr std::string_view kConfigurationPath[] = {"Resources", "Required", "ContentAwareFit", "FaceDetector",
                                                   "config"};

// The engine's objects are given back through their own Release, not by delete. unique_ptr does
// not call this for null, so a failed creation needs no check here.
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        object->Release();
    }
};
template <class T>
using Owned = std::unique_ptr<T, Releaser>;

/// Ratios rounded to single precision, as the engine was tuned with them.
constexpr double kFixedAspectRatios[] = {2.370370388031006, 1.7777777910232544, 1.5, 1.3333333730697632, 0.75,
                                         0.6666666865348816};
// MakeRequest reads kRatioCount entries from here and one fewer from the fixed ratios, whose first
// place goes to the frame's. Adding or removing an entry means changing both tables and the count
// together.
constexpr double kScales[] = {0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};

// The parameters refer to the two arrays beside them, so these have to live as long as the
// parameters are in use.
struct Request {
    RatioEntry aspectRatios[kRatioCount];
    RatioEntry scales[kRatioCount];
    Parameters parameters;
    CropOptions options;
    CropTarget target;
};

Request MakeRequest(double frameRatio) {
    Request request{};
    request.aspectRatios[0] = {frameRatio, true, {}};
    // Shifted by one behind the frame's own ratio: entry 1 takes the first fixed ratio, 2.37.
    for (int index = 1; index < kRatioCount; ++index)
        request.aspectRatios[index] = {kFixedAspectRatios[index - 1], true, {}};
    for (int index = 0; index < kRatioCount; ++index) request.scales[index] = {kScales[index], true, {}};
    request.parameters = {.aspectRatios = request.aspectRatios,
                          .scales = request.scales,
                          .reserved0 = 0,
                          .faceMinimumShare = 0.05F,
                          .borderWeight = 0.1F,
                          .borderShare = 0.15F,
                          .reserved1 = {-1, -1, -1},
                          .edgeWeight = 0.1875F,
                          .contrastWeight = 0.625F,
                          .saturationWeight = 0.1875F,
                          .scoreScale = 100,
                          .areaPenalty = 0.01F,
                          .aspectRatioCount = kRatioCount,
                          .scaleCount = kRatioCount,
                          .stepsPerAxis = 50,
                          .detectFaces = true,
                          .padding = {}};
    // The weights, the score scale and the face switch are repeated from the parameters, so that a
    // change above reaches both.
    const Parameters& p = request.parameters;
    request.options = {10, p.edgeWeight, p.contrastWeight, p.saturationWeight, 0, 0, p.scoreScale, p.detectFaces, {}};
    request.target = {0, 0, frameRatio, true, {}};
    return request;
}

/// Only whole quarter and half turns move pixels. This host's angles turn clockwise on the page, since y grows
/// downwards, so the pixels turn that way too.
std::optional<cv::RotateFlags> PixelTurnFor(VoReal degrees) {
    // Any other angle, 0 and 45 among them, gives no turn and leaves the pixels as decoded.
    if (AreEqual(degrees, 90)) return cv::ROTATE_90_CLOCKWISE;
    if (AreEqual(degrees, 180)) return cv::ROTATE_180;
    if (AreEqual(degrees, -90)) return cv::ROTATE_90_COUNTERCLOCKWISE;
    return std::nullopt;
}

/// Alpha, then the decoded channels in their order, in one pass. A pixel's three bytes are read as four with the next
/// pixel's first, which the shift pushes out; the last of a row is read alone.
std::unique_ptr<uint8_t[]> WithAlpha(const cv::Mat& decoded) {
    // Widened before multiplying, so that a large picture does not overflow int. The buffer starts
    // uninitialised because the loops write each of its bytes.
    auto pixels = std::make_unique_for_overwrite<uint8_t[]>(static_cast<std::size_t>(decoded.rows) * decoded.cols * 4);
    uint8_t* out = pixels.get();
    for (int row = 0; row < decoded.rows; ++row) {
        // Asked for row by row, since a matrix may have padding between its rows.
        const uint8_t* in = decoded.ptr<uint8_t>(row);
        for (int column = 0; column + 1 < decoded.cols; ++column, in += 3, out += 4) {
            uint32_t read;
            std::memcpy(&read, in, sizeof read);
            // Relies on little-endian order: bytes 10 20 30 40 are read as 0x40302010, become
            // 0x302010FF, and are written as FF 10 20 30.
            const uint32_t pixel = read << 8 | 0xFFu;
            std::memcpy(out, &pixel, sizeof pixel);
        }
        // Reading four bytes here would run past the row, and in the last row past the picture. It
        // needs at least one column, which holds because the caller turns empty pictures away.
        const uint8_t last[] = {255, in[0], in[1], in[2]};
        std::memcpy(out, last, sizeof last);
        out += 4;
    }
    return pixels;
}

// Gives nothing when the installation folder is unknown, and then no crop is computed at all.
std::optional<std::string> FaceConfigurationFolder() {
    std::optional<FvFile> folder = FileUtils::GetAppInstallationFolder();
    if (!folder) return std::nullopt;
    for (const std::string_view component : kConfigurationPath) folder = FileUtils::AppendPath(*folder, component);
    return folder->GetTString();
}

// The order of the locals matters: they are destroyed in reverse, so the result goes before the
// cropper, the cropper before the image, and the image before the pixels it was made from.
std::optional<VoRect> FirstProposal(const cv::Mat& decoded, const Request& request, const std::string& faces) {
    const std::unique_ptr<uint8_t[]> pixels = WithAlpha(decoded);
    constexpr int64_t kChannelIndexes[] = {0, 1, 2, 3};
    const Owned<Image> image(CreateImageObj(decoded.rows, decoded.cols, 4, kChannelIndexes, pixels.get()));
    if (!image) return std::nullopt;
    SetFaceDetectorConfigDir(faces.c_str());
    const Owned<Cropper> cropper(CreateSmartCropObj(image.get(), &request.parameters));
    if (!cropper) return std::nullopt;

    Result* answer = nullptr;
    const int32_t status = cropper->Compute(&answer, &request.options, &request.target);
    // Owned before the status is looked at, so that a result handed out along with an error is
    // released too.
    const Owned<Result> result(answer);
    // A lone proposal is the engine saying that it found nothing better than the whole.
    if (status != 0 || !result || result->GetCount() < 2) return std::nullopt;
    const std::vector<Candidate> candidates(result->GetCandidates(), result->GetCandidates() + result->GetCount());
    const Candidate& first = candidates.front();
    return VoRect{static_cast<VoReal>(first.left), static_cast<VoReal>(first.top), static_cast<VoReal>(first.right),
                  static_cast<VoReal>(first.bottom)};
}

}  // namespace

std::optional<PixelCrop> ComputeSmartCrop(std::shared_ptr<const std::vector<uint8_t>> bytes, std::size_t count,
                                          VoReal frameWidth, VoReal frameHeight, VoReal degrees) {
    // A side of no length has no ratio, and infinity has no whole-number part.
    if (!bytes || !(frameWidth >= kRealTolerance && frameHeight >= kRealTolerance)) return std::nullopt;
    try {
        // Wraps the caller's bytes without copying them, so they must stay alive while decoding.
        // The cast is there because the constructor takes a non-const pointer; decoding only
        // reads. A count beyond the vector is cut to its size.
        const cv::Mat encoded(1, static_cast<int>(std::min(count, bytes->size())), CV_8UC1,
                              const_cast<uint8_t*>(bytes->data()));
        // Asks for three 8-bit channels whatever the picture holds, which is the layout WithAlpha
        // steps through. Bytes that cannot be decoded give an empty matrix, not an exception.
        cv::Mat decoded = cv::imdecode(encoded, cv::IMREAD_COLOR);
        // Must come before the sizes are used: a quarter turn exchanges columns and rows.
        if (const auto turn = PixelTurnFor(degrees); turn && !decoded.empty()) cv::rotate(decoded, decoded, *turn);
        // Refuses frames so elongated that a crop of their ratio would be under a pixel thick. A
        // 500 by 2 frame has ratio 250; on a picture 200 pixels wide, the full width would leave a
        // height of 0.8 pixels.
        if (std::floor(frameWidth / frameHeight) > decoded.cols ||
            std::floor(frameHeight / frameWidth) > decoded.rows || decoded.empty()) {
            return std::nullopt;
        }

        const std::optional<std::string> faces = FaceConfigurationFolder();
        if (!faces) return std::nullopt;
        const auto crop = FirstProposal(decoded, MakeRequest(frameWidth / frameHeight), *faces);
        // PlaceContentOnCrop divides by both sides of the crop, so one without extent must not get
        // through.
        if (!crop || IsZero(crop->Width()) || IsZero(crop->Height())) return std::nullopt;
        return PixelCrop{*crop, {0, 0, static_cast<VoReal>(decoded.cols), static_cast<VoReal>(decoded.rows)}};
    } catch (const char* message) {
        // A thrown text is printed and anything else is dropped silently; both go on to the empty
        // answer below.
        std::cout << message << '\n';
    } catch (...) {
    }
    return std::nullopt;
}
