/*
 * Writes a PNG of the first item in a list. It checks the request, starts from a white picture,
 * fits the item's box into it, fills the box with decoded pixels or grey, and saves the file.
 * Exceptions from decoding and writing are caught: the first leads to the grey box, the second to
 * `kFailure`. Each written file is noted in the session's recorder.
 */
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "host/drawing/IImageExportUtils.h"
#include "host/geometry/IGeometry.h"
#include "host/items/IHierarchy.h"
#include "objectmodel/HostImplementation.h"
#include "placing/PlacedPictures.h"
#include "session/SessionFacilities.h"

namespace {

/// The pixels that an image, or the image in a frame, keeps; empty when it keeps none.
cv::Mat PixelsShownBy(const UIDRef& item) {
    auto encoded = PlacedPictures::PixelsOf(item);
    // The item's own pixels come first. A frame's content counts only when it is a single child.
    if (const UIDList content = GetChildren(item); !encoded && content.Length() == 1) {
        encoded = PlacedPictures::PixelsOf(content.GetRef(0));
    }
    try {
        // `imdecode` gives an empty matrix for data it cannot decode, so the caller's one test for
        // empty covers that as well as missing pixels.
        return encoded ? cv::imdecode(*encoded, cv::IMREAD_COLOR) : cv::Mat();
    } catch (const cv::Exception&) {
        return {};
    }
}

/// Draws the first item, centred and as large as the picture allows: the pixels of its image, or else a grey box.
class ImageExporter final : public CVoUnknown<IImageExportUtils> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode ExportToFile(const UIDList& items, const FvFile& file, int32_t width, int32_t height,
                           Format format) const override {
        if (format != Format::kPNG || width < 1 || height < 1 || items.IsEmpty()) return kFailure;
        // OpenCV takes rows before columns, hence the height first.
        cv::Mat picture(height, width, CV_8UC3, cv::Scalar(255, 255, 255));
        const auto geometry = Query<IGeometry>(items.First());
        const VoRect bounds = geometry ? geometry->GetPathBoundingBox(VoMatrix{}) : VoRect{0, 0, 1, 1};
        // A box without width or height would divide by zero below; the picture then stays white.
        if (bounds.Width() > 0 && bounds.Height() > 0) {
            // The smaller ratio makes both sides fit. Bounds of 200 by 100 in a picture of 300 by
            // 300 give a scale of 1.5 and a box of 300 by 150 at (0, 75).
            const double scale = std::min(width / bounds.Width(), height / bounds.Height());
            // At least one pixel, since a very thin item would round down to nothing and `resize`
            // rejects an empty size.
            const int w = std::max(1, static_cast<int>(bounds.Width() * scale));
            const int h = std::max(1, static_cast<int>(bounds.Height() * scale));
            const cv::Rect box((width - w) / 2, (height - h) / 2, w, h);
            if (const cv::Mat pixels = PixelsShownBy(items.First()); !pixels.empty()) {
                // A view into `picture`, not a copy. `resize` writes through it because size and
                // type already match; with another type it would allocate new memory and leave the
                // picture white.
                cv::Mat shown = picture(box);
                cv::resize(pixels, shown, box.size(), 0, 0, cv::INTER_AREA);
            } else {
                cv::rectangle(picture, box, cv::Scalar(128, 128, 128), cv::FILLED);
            }
        }
        try {
            if (!cv::imwrite(file.GetTString(), picture)) return kFailure;
        } catch (const cv::Exception&) {
            return kFailure;
        }
        AssetLibraryRecorder& recorder = SessionFacilities::Current().assetLibrary;
        // Comes before the test of `exportFails`, so a failure set there still leaves the file
        // written and recorded.
        recorder.exportedFiles.push_back(file.GetTString());
        return recorder.exportFails ? kFailure : kSuccess;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ImageExporter);
