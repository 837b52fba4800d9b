#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/database/UIDRef.h"
#include "host/geometry/VoPoint.h"

/// Pictures placed from files, as the host's place command makes them.
namespace PlacedPictures {

/// The bytes of a PNG or JPEG file, and its size in points, from the resolution that it notes or 72 pixels to the
/// inch.
struct PictureFile {
    std::vector<uint8_t> bytes;
    VoPoint size;
};

/// What a picture file says of itself, as the host's links tell it.
struct PictureFacts {
    std::string type;         ///< "PNG" or "JPEG".
    std::string colourSpace;  ///< "RGB", "Gray", "Indexed" or "CMYK"; empty when the file does not say.
    VoPoint resolution;       ///< Pixels to the inch, across and down: that which the file notes, or 72.
};

/// Nil for bytes that are no PNG or JPEG file.
std::optional<PictureFacts> FactsOf(std::span<const uint8_t> bytes);

/// By the signatures that their bytes begin with.
bool IsPNG(std::span<const uint8_t> bytes);
bool IsJPEG(std::span<const uint8_t> bytes);

/// Nil for a file that cannot be read, or that is no PNG or JPEG that decodes.
std::optional<PictureFile> Read(const std::filesystem::path& file);

/// Whether the frame is empty or holds one graphic, which a picture would replace. A frame of text, or of items, is
/// not.
bool TakesPicture(const UIDRef& frame);

/// Replaces the content of a frame that takes a picture with an image of it in its left-top corner, in one undo step.
/// The image keeps the bytes, which the document stores. Nil, with the global error code set, for any other item.
UIDRef Place(const UIDRef& frame, PictureFile picture);

/// The stored bytes of a placed image of pixels; nil when it has none.
std::shared_ptr<const std::vector<uint8_t>> PixelsOf(const UIDRef& image);

}  // namespace PlacedPictures
