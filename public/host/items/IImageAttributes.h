#pragma once

#include <optional>

#include "host/items/ItemIDs.h"
#include "host/objectmodel/IVoUnknown.h"

enum class ImageTag : int32_t {
    kWidth = 100,  ///< In pixels, as is the height.
    kHeight = 101,
    kBitsPerSample = 102,
    kColorModel = 103,
    kSamplesPerPixel = 106,
    kHorizontalResolution = 108,  ///< In pixels per inch, as a 16.16 fixed-point number, as is the next.
    kVerticalResolution = 109,
    kIsPlaceholder = 138,  ///< One byte.
};

/// On a graphic that is made of pixels.
class IImageAttributes : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IIMAGEATTRIBUTES;

    /// Nothing for a tag that was never set.
    virtual std::optional<int32_t> Get(ImageTag tag) const = 0;

    virtual void SetInt32(ImageTag tag, int32_t value) = 0;
    virtual void SetByte(ImageTag tag, uint8_t value) = 0;
};
