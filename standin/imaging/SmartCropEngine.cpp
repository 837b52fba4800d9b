#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/imaging/SmartCrop.h"
#include "session/SessionFacilities.h"

// Proposes crops by what draws the eye: a map of detail, of difference from the picture's mean colour and of
// saturation, on a small copy of the picture, summed over windows through an integral image. A window scores the share
// of the map that it holds, less what lies on its rim, where it would cut through something, and a little for its
// size, so that the tightest window around the subject wins.

namespace {

using namespace SmartCrop;

constexpr int kAnalysisSide = 200;  ///< The longer side of the copy that is looked at, in pixels.
constexpr double kMostOverlap = 0.6;

class EngineImage final : public Image {
public:
    EngineImage(int rows, int columns, const int64_t* channels, const uint8_t* pixels)
        : pixels_(rows, columns, CV_8UC4, const_cast<uint8_t*>(pixels)) {
        std::copy_n(channels, 4, channels_);
    }
    void Release() override { delete this; }

    /// Blue, green and red on a copy whose longer side is at most `kAnalysisSide`, and the factor of that copy.
    std::pair<cv::Mat, double> Reduced() const {
        const double factor = std::min(1.0, double{kAnalysisSide} / std::max(pixels_.rows, pixels_.cols));
        cv::Mat small;
        if (factor < 1) {
            cv::resize(pixels_, small, cv::Size(), factor, factor, cv::INTER_LINEAR);
        } else {
            small = pixels_;
        }
        cv::Mat colour(small.size(), CV_8UC3);
        const int pairs[] = {static_cast<int>(channels_[1]), 0, static_cast<int>(channels_[2]), 1,
                             static_cast<int>(channels_[3]), 2};
        cv::mixChannels(&small, 1, &colour, 1, pairs, 3);
        return {colour, factor};
    }

    cv::Size Size() const { return pixels_.size(); }

private:
    ~EngineImage() = default;

    cv::Mat pixels_;
    int64_t channels_[4]{};
};

class EngineResult final : public Result {
public:
    explicit EngineResult(std::vector<Candidate> candidates) : candidates_(std::move(candidates)) {}
    int64_t GetCount() const override { return std::ssize(candidates_); }
    const Candidate* GetCandidates() const override { return candidates_.data(); }
    void Release() override { delete this; }

private:
    ~EngineResult() = default;
    std::vector<Candidate> candidates_;
};

cv::Mat Normalised(cv::Mat map) {
    double most = 0;
    cv::minMaxLoc(map, nullptr, &most);
    if (most > 0) map /= most;
    return map;
}

/// How much each pixel of the copy draws the eye, as 32-bit reals.
cv::Mat Saliency(const cv::Mat& colour, const CropOptions& options) {
    cv::Mat blurred, lab;
    cv::GaussianBlur(colour, blurred, cv::Size(3, 3), 0);
    blurred.convertTo(lab, CV_32FC3, 1.0 / 255);
    cv::cvtColor(lab, lab, cv::COLOR_BGR2Lab);

    const cv::Scalar mean = cv::mean(lab);
    cv::Mat difference = lab - mean, contrast;
    difference = difference.mul(difference);
    cv::transform(difference, contrast, cv::Matx13f(1, 1, 1));
    cv::sqrt(contrast, contrast);

    cv::Mat channels[3], dx, dy, edges;
    cv::split(lab, channels);
    cv::Sobel(channels[0], dx, CV_32F, 1, 0);
    cv::Sobel(channels[0], dy, CV_32F, 0, 1);
    cv::magnitude(dx, dy, edges);

    cv::Mat hsv, saturation;
    cv::cvtColor(blurred, hsv, cv::COLOR_BGR2HSV);
    cv::extractChannel(hsv, saturation, 1);
    saturation.convertTo(saturation, CV_32F, 1.0 / 255);

    cv::Mat map = options.edgeWeight * Normalised(edges) + options.contrastWeight * Normalised(contrast) +
                  options.saturationWeight * Normalised(saturation);
    // Squared, so that what stands out outweighs a wide plain ground.
    return map.mul(map);
}

struct Window {
    cv::Rect2d box;
    double score;
    double coverage;
    int scaleIndex;
};

class Windows {
public:
    explicit Windows(const cv::Mat& map) : size_(map.size()) {
        cv::integral(map, sums_, CV_64F);
        total_ = std::max(Sum({0, 0, double(size_.width), double(size_.height)}), 1e-12);
    }

    /// Of the rectangle clipped to whole pixels of the copy.
    double Sum(const cv::Rect2d& box) const {
        const auto nearest = [](double at, int least, int most) {
            return std::clamp(static_cast<int>(std::floor(at + 0.5)), least, most);
        };
        const int left = nearest(box.x, 0, size_.width), top = nearest(box.y, 0, size_.height);
        const int right = nearest(box.x + box.width, left, size_.width);
        const int bottom = nearest(box.y + box.height, top, size_.height);
        return sums_.at<double>(bottom, right) - sums_.at<double>(top, right) - sums_.at<double>(bottom, left) +
               sums_.at<double>(top, left);
    }

    Window Score(const cv::Rect2d& box, int scaleIndex, const Parameters& parameters) const {
        const double inside = Sum(box);
        const double band = parameters.borderShare * std::min(box.width, box.height);
        const double rim = inside - Sum({box.x + band, box.y + band, box.width - 2 * band, box.height - 2 * band});
        const double area = box.area() / (double(size_.width) * size_.height);
        const double score = inside / total_ - parameters.borderWeight * rim / total_ - parameters.areaPenalty * area;
        return {box, score, inside / total_, scaleIndex};
    }

    cv::Size Size() const { return size_; }

private:
    cv::Size size_;
    cv::Mat sums_;
    double total_;
};

/// Every position of every scale of the ratio, on a grid of `stepsPerAxis` positions each way.
void AddWindows(const Windows& windows, double ratio, const Parameters& parameters, std::vector<Window>& found) {
    const double width = windows.Size().width, height = windows.Size().height;
    const double fullWidth = width / height > ratio ? height * ratio : width;
    const double fullHeight = fullWidth / ratio;
    const int steps = std::max(parameters.stepsPerAxis, 2);
    for (int scale = 0; scale < parameters.scaleCount; ++scale) {
        if (!parameters.scales[scale].enabled) continue;
        const double w = fullWidth * parameters.scales[scale].value, h = fullHeight * parameters.scales[scale].value;
        if (w < 1 || h < 1) continue;
        // No more positions along an axis than there are pixels to move by.
        const int across = std::clamp(static_cast<int>(width - w) + 1, 1, steps);
        const int down = std::clamp(static_cast<int>(height - h) + 1, 1, steps);
        for (int row = 0; row < down; ++row) {
            for (int column = 0; column < across; ++column) {
                const double x = across > 1 ? (width - w) * column / (across - 1) : (width - w) / 2;
                const double y = down > 1 ? (height - h) * row / (down - 1) : (height - h) / 2;
                found.push_back(windows.Score({x, y, w, h}, scale, parameters));
            }
        }
    }
}

double Overlap(const cv::Rect2d& a, const cv::Rect2d& b) {
    const double shared = (a & b).area();
    return shared / (a.area() + b.area() - shared);
}

/// In pixels of the picture, reaching outwards so that no part of what the window holds is lost.
Candidate ToCandidate(const Window& window, double factor, cv::Size picture, double scoreScale) {
    Candidate candidate{};
    const auto edge = [&](double at, auto round, int most) {
        return std::clamp(static_cast<int32_t>(round(at / factor)), 0, most);
    };
    const auto down = [](double value) { return std::floor(value); };
    const auto up = [](double value) { return std::ceil(value); };
    candidate.left = edge(window.box.x, down, picture.width);
    candidate.right = edge(window.box.x + window.box.width, up, picture.width);
    candidate.top = edge(window.box.y, down, picture.height);
    candidate.bottom = edge(window.box.y + window.box.height, up, picture.height);
    candidate.score = window.score * scoreScale;
    candidate.coverage = window.coverage;
    candidate.areaShare = double(candidate.right - candidate.left) * (candidate.bottom - candidate.top) /
                          (double(picture.width) * picture.height);
    candidate.scaleIndex = window.scaleIndex;
    return candidate;
}

class EngineCropper final : public Cropper {
public:
    EngineCropper(const EngineImage& image, const Parameters& parameters)
        : image_(image),
          parameters_(parameters),
          aspectRatios_(parameters.aspectRatios, parameters.aspectRatios + parameters.aspectRatioCount),
          scales_(parameters.scales, parameters.scales + parameters.scaleCount) {
        parameters_.aspectRatios = aspectRatios_.data();
        parameters_.scales = scales_.data();
    }

    int32_t Compute(Result** result, const CropOptions* options, const CropTarget* target) override {
        const SmartCropAnswer answer = SessionFacilities::Current().smartCropAnswer;
        if (answer == SmartCropAnswer::kFailure) return 1;
        if (answer == SmartCropAnswer::kException) throw "The smart-crop engine was told to throw";

        std::vector<Candidate> candidates = Propose(*options, *target);
        if (answer == SmartCropAnswer::kOneCandidate) candidates.resize(std::min<std::size_t>(candidates.size(), 1));
        if (answer == SmartCropAnswer::kEmptyFirst && !candidates.empty()) candidates[0].right = candidates[0].left;
        if (answer == SmartCropAnswer::kGivenFirst && !candidates.empty()) {
            const VoRect& given = SessionFacilities::Current().givenFirstCrop;
            candidates[0].left = static_cast<int32_t>(given.left);
            candidates[0].right = static_cast<int32_t>(given.right);
            candidates[0].top = static_cast<int32_t>(given.top);
            candidates[0].bottom = static_cast<int32_t>(given.bottom);
        }
        *result = new EngineResult(std::move(candidates));
        return 0;
    }

    void Release() override { delete this; }

private:
    ~EngineCropper() = default;

    std::vector<Candidate> Propose(const CropOptions& options, const CropTarget& target) const {
        const auto [colour, factor] = image_.Reduced();
        const Windows windows(Saliency(colour, options));
        std::vector<Window> found;
        found.reserve(std::size_t{kRatioCount} * kRatioCount * parameters_.stepsPerAxis * parameters_.stepsPerAxis);
        if (target.useAspectRatio && target.aspectRatio > 0) {
            AddWindows(windows, target.aspectRatio, parameters_, found);
        } else {
            for (const RatioEntry& ratio : aspectRatios_) {
                if (ratio.enabled && ratio.value > 0) AddWindows(windows, ratio.value, parameters_, found);
            }
        }
        // Best first, and among equals the first found: a heap gives them one at a time, as far as the choice goes.
        std::vector<std::pair<double, std::size_t>> order(found.size());
        for (std::size_t index = 0; index < found.size(); ++index) order[index] = {-found[index].score, index};
        std::ranges::make_heap(order, std::greater{});
        const std::size_t wanted = std::max<int64_t>(options.maxCandidates, 1);
        std::vector<Window> kept;
        for (auto end = order.end(); end != order.begin() && kept.size() < wanted; --end) {
            std::ranges::pop_heap(order.begin(), end, std::greater{});
            const Window& window = found[(end - 1)->second];
            if (window.box.width / factor < options.minimumWidth ||
                window.box.height / factor < options.minimumHeight) {
                continue;
            }
            if (std::ranges::none_of(
                    kept, [&](const Window& other) { return Overlap(window.box, other.box) > kMostOverlap; })) {
                kept.push_back(window);
            }
        }
        std::vector<Candidate> candidates;
        for (const Window& window : kept) {
            candidates.push_back(ToCandidate(window, factor, image_.Size(), options.scoreScale));
        }
        return candidates;
    }

    const EngineImage& image_;
    Parameters parameters_;
    std::vector<RatioEntry> aspectRatios_;
    std::vector<RatioEntry> scales_;
};

}  // namespace

void SetFaceDetectorConfigDir(const char* path) { SessionFacilities::Current().faceDetectorFolder = path ? path : ""; }

Image* CreateImageObj(int rows, int columns, int channels, const int64_t* channelIndexes, const uint8_t* pixels) {
    if (rows < 1 || columns < 1 || channels != 4 || !channelIndexes || !pixels) return nullptr;
    if (std::ranges::any_of(channelIndexes, channelIndexes + 4, [](int64_t index) { return index < 0 || index > 3; })) {
        return nullptr;
    }
    return new EngineImage(rows, columns, channelIndexes, pixels);
}

Cropper* CreateSmartCropObj(Image* image, const Parameters* parameters) {
    if (!image || !parameters || !parameters->scales || parameters->scaleCount < 1 ||
        (parameters->aspectRatioCount > 0 && !parameters->aspectRatios)) {
        return nullptr;
    }
    return new EngineCropper(static_cast<const EngineImage&>(*image), *parameters);
}
