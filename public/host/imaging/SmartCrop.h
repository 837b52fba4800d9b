#pragma once

#include <cstddef>
#include <cstdint>

// The platform's smart-crop engine, which proposes the crops of a picture that keep what it shows. Its records are
// little-endian and packed as they stand; the engine reads them and never keeps them.

namespace SmartCrop {

/// A ratio or a scale to try.
struct RatioEntry {
    double value;
    bool enabled;
    uint8_t padding[7];
};

inline constexpr int32_t kRatioCount = 7;

struct Parameters {
    const RatioEntry* aspectRatios;  ///< Width over height. Without a crop target, every enabled one is tried.
    const RatioEntry* scales;        ///< Of the largest window of a ratio that the picture holds.
    int64_t reserved0;
    float faceMinimumShare;  ///< The smallest face looked for, as a share of the picture's shorter side.
    float borderWeight;      ///< How much what lies on a window's rim counts against it.
    float borderShare;       ///< The rim's width, as a share of the window's shorter side.
    float reserved1[3];      ///< -1: the engine's own defaults.
    float edgeWeight;        ///< The weights of detail, of difference from the picture's mean colour, and of
    float contrastWeight;    ///< saturation, in what a pixel shows.
    float saturationWeight;
    float scoreScale;   ///< What the best possible window scores.
    float areaPenalty;  ///< Taken off a window's score for each share of the picture that it covers.
    int32_t aspectRatioCount;
    int64_t scaleCount;
    int32_t stepsPerAxis;  ///< Positions tried across and down for each window.
    bool detectFaces;      ///< Whether faces count for more; the stand-in's engine finds none.
    uint8_t padding[3];
};

struct CropOptions {
    int64_t maxCandidates;
    double edgeWeight;
    double contrastWeight;
    double saturationWeight;
    double minimumWidth;  ///< In pixels; 0 for none.
    double minimumHeight;
    double scoreScale;
    bool detectFaces;
    uint8_t padding[7];
};

/// The crop wanted. A size of 0 leaves it to the engine.
struct CropTarget {
    double width;
    double height;
    double aspectRatio;
    bool useAspectRatio;
    uint8_t padding[7];
};

/// A proposed crop in pixels, right and bottom exclusive, and what the engine made of it.
struct Candidate {
    int32_t left;
    int32_t right;
    int32_t top;
    int32_t bottom;
    double score;
    double coverage;   ///< The share of all that the picture shows that lies inside.
    double areaShare;  ///< The share of the picture that the crop covers.
    int32_t scaleIndex;
    int32_t faces;  ///< The faces that lie wholly inside.
    uint8_t reserved[40];
};

static_assert(sizeof(RatioEntry) == 16);
static_assert(sizeof(Parameters) == 88 && offsetof(Parameters, faceMinimumShare) == 24 &&
              offsetof(Parameters, edgeWeight) == 48 && offsetof(Parameters, scoreScale) == 60 &&
              offsetof(Parameters, aspectRatioCount) == 68 && offsetof(Parameters, scaleCount) == 72 &&
              offsetof(Parameters, stepsPerAxis) == 80 && offsetof(Parameters, detectFaces) == 84);
static_assert(sizeof(CropOptions) == 64 && offsetof(CropOptions, detectFaces) == 56);
static_assert(sizeof(CropTarget) == 32 && offsetof(CropTarget, useAspectRatio) == 24);
static_assert(sizeof(Candidate) == 88 && offsetof(Candidate, score) == 16);

/// Pixels that the caller owns, and keeps alive until it releases the image.
class Image {
public:
    virtual void Release() = 0;

protected:
    ~Image() = default;
};

class Result {
public:
    virtual int64_t GetCount() const = 0;
    /// Best first, `GetCount` of them side by side.
    virtual const Candidate* GetCandidates() const = 0;
    virtual void Release() = 0;

protected:
    ~Result() = default;
};

class Cropper {
public:
    /// 0 on success, when `result` is a new result for the caller to release. It may throw.
    virtual int32_t Compute(Result** result, const CropOptions* options, const CropTarget* target) = 0;
    virtual void Release() = 0;

protected:
    ~Cropper() = default;
};

}  // namespace SmartCrop

/// Where a face detector would find its configuration: a folder, as UTF-8. The stand-in's engine looks for no faces,
/// and only notes the folder.
void SetFaceDetectorConfigDir(const char* path);

/// `channelIndexes` says which byte of each pixel is alpha, blue, green and red. Nil for anything but four 8-bit
/// channels.
SmartCrop::Image* CreateImageObj(int rows, int columns, int channels, const int64_t* channelIndexes,
                                 const uint8_t* pixels);

/// Reads the parameters at once; the image must outlive the cropper.
SmartCrop::Cropper* CreateSmartCropObj(SmartCrop::Image* image, const SmartCrop::Parameters* parameters);
