#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "host/drawing/IImageExportUtils.h"
#include "host/geometry/IGeometry.h"
#include "objectmodel/HostImplementation.h"
#include "session/SessionFacilities.h"

namespace {

/// Draws each item as the stand-in draws a placed graphic, a grey box, centred and as large as the picture allows.
class ImageExporter final : public CVoUnknown<IImageExportUtils> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode ExportToFile(const UIDList& items, const FvFile& file, int32_t width, int32_t height,
                           Format format) const override {
        if (format != Format::kPNG || width < 1 || height < 1 || items.IsEmpty()) return kFailure;
        cv::Mat picture(height, width, CV_8UC3, cv::Scalar(255, 255, 255));
        const auto geometry = Query<IGeometry>(items.First());
        const VoRect bounds = geometry ? geometry->GetPathBoundingBox(VoMatrix{}) : VoRect{0, 0, 1, 1};
        if (bounds.Width() > 0 && bounds.Height() > 0) {
            const double scale = std::min(width / bounds.Width(), height / bounds.Height());
            const int w = std::max(1, static_cast<int>(bounds.Width() * scale));
            const int h = std::max(1, static_cast<int>(bounds.Height() * scale));
            cv::rectangle(picture, cv::Rect((width - w) / 2, (height - h) / 2, w, h), cv::Scalar(128, 128, 128),
                          cv::FILLED);
        }
        try {
            if (!cv::imwrite(file.GetTString(), picture)) return kFailure;
        } catch (const cv::Exception&) {
            return kFailure;
        }
        AssetLibraryRecorder& recorder = SessionFacilities::Current().assetLibrary;
        recorder.exportedFiles.push_back(file.GetTString());
        return recorder.exportFails ? kFailure : kSuccess;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ImageExporter);
