/*
 * Recognises PNG and JPEG files, reads resolution and colour space from their headers, and places
 * pictures into frames. One loop walks the chunks of a PNG file, another hands the segments of a
 * JPEG file to a visitor; both stop before the compressed picture and at a length that runs past
 * the end. Read turns a file into its bytes and a size in points; Place takes these, builds an
 * image item from them and has a command put it into the frame. PixelsOf leads from an image item
 * back to the stored bytes.
 */
#include "placing/PlacedPictures.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <fstream>
#include <iterator>
#include <optional>
#include <span>

#include "host/attributes/Attribute.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ErrorUtils.h"
#include "host/geometry/IGraphicBounds.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IPageItemCache.h"
#include "host/items/ItemIDs.h"
#include "host/items/StoredGraphicData.h"
#include "items/StoredImages.h"
#include "pageitems/creation/IPlacePIData.h"

namespace {

// Also the resolution assumed for a file that notes none, so that a pixel then measures one point.
constexpr VoReal kPointsPerInch = 72;
constexpr VoReal kInchesPerMetre = 1 / 0.0254;
constexpr VoReal kCentimetresPerInch = 2.54;
/// Beyond these a noted resolution is taken for a fault of the file.
constexpr VoReal kLeastResolution = 1;
constexpr VoReal kMostResolution = 100'000;
/// The marker after which a JPEG file holds only the compressed picture.
constexpr uint8_t kStartOfScan = 0xDA;

/// Pixels to the inch, across and down.
struct Resolution {
    VoReal x = kPointsPerInch;
    VoReal y = kPointsPerInch;
};

// The caller makes sure that `at + count` lies within the bytes. Up to 4 bytes fit the result:
// 0x01 0x2C gives 1 * 256 + 44 = 300.
uint32_t BigEndian(std::span<const uint8_t> bytes, std::size_t at, std::size_t count) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | bytes[at + i];
    return value;
}

Resolution Checked(VoReal x, VoReal y) {
    const auto fits = [](VoReal value) { return value >= kLeastResolution && value <= kMostResolution; };
    // One value out of range discards both, so a file never mixes a noted resolution with the
    // assumed one.
    return fits(x) && fits(y) ? Resolution{x, y} : Resolution{};
}

/// From the chunk `pHYs`, in pixels to the metre, before the pixels begin.
Resolution PNGResolution(std::span<const uint8_t> bytes) {
    constexpr std::size_t kSignatureLength = 8;
    constexpr std::size_t kChunkFrame = 12;  // Length, type and check.
    constexpr std::size_t kPhysicalLength = 9;
    constexpr uint8_t kMetre = 1;
    for (std::size_t at = kSignatureLength; at + kChunkFrame <= bytes.size();) {
        const uint32_t length = BigEndian(bytes, at, 4);
        // The loop condition guarantees that the subtraction does not wrap around. Past this test
        // the whole chunk lies within the bytes, so the reads below need no further check.
        if (length > bytes.size() - at - kChunkFrame) break;
        const std::string_view type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        if (type == "IDAT") break;
        // The data start 8 bytes into the chunk: across at 8, down at 12 and the unit at 16. With
        // another unit the numbers give only the shape of a pixel, so the chunk is passed over.
        if (type == "pHYs" && length == kPhysicalLength && bytes[at + 8 + 8] == kMetre) {
            // Dividing by 39.37 inches to the metre turns 11811 pixels to the metre into about 300
            // to the inch.
            return Checked(BigEndian(bytes, at + 8, 4) / kInchesPerMetre,
                           BigEndian(bytes, at + 12, 4) / kInchesPerMetre);
        }
        at += kChunkFrame + length;
    }
    return {};
}

/// Hands `visit` each segment before the scan, its marker and the bytes after its length, until `visit` answers.
template <class Visit>
auto FirstSegmentAnswer(std::span<const uint8_t> bytes, Visit visit) -> decltype(visit(uint8_t{}, bytes)) {
    constexpr std::size_t kAfterStartOfImage = 2;
    constexpr uint8_t kMarkerPrefix = 0xFF;
    for (std::size_t at = kAfterStartOfImage; at + 4 <= bytes.size() && bytes[at] == kMarkerPrefix;) {
        const uint8_t marker = bytes[at + 1];
        const uint32_t length = BigEndian(bytes, at + 2, 2);  // Counts its own two bytes.
        // A length below 2 could not even cover its own field, and the data length passed on below
        // would wrap around.
        if (marker == kStartOfScan || length < 2 || at + 2 + length > bytes.size()) break;
        if (auto answer = visit(marker, bytes.subspan(at + 4, length - 2))) return answer;
        // The marker's 2 bytes are not part of the length: a segment at 2 with length 16 is
        // followed by the next at 20.
        at += 2 + length;
    }
    return {};
}

/// From the segment JFIF, in dots to the inch or to the centimetre, before the scan begins.
Resolution JPEGResolution(std::span<const uint8_t> bytes) {
    constexpr uint8_t kAPP0 = 0xE0;
    // The length is given because the name includes its closing zero byte, at which a plain string
    // would end.
    constexpr std::string_view kJFIF{"JFIF\0", 5};
    constexpr uint8_t kDotsPerInch = 1;
    constexpr uint8_t kDotsPerCentimetre = 2;
    constexpr std::size_t kDensityEnd = 12;  // Name, version, unit, across and down.
    const auto density = [&](uint8_t marker, std::span<const uint8_t> data) -> std::optional<Resolution> {
        // Other segments give no answer, so the search goes on. The size is tested before the name
        // and the numbers are read.
        if (marker != kAPP0 || data.size() < kDensityEnd ||
            std::string_view(reinterpret_cast<const char*>(data.data()), kJFIF.size()) != kJFIF) {
            return std::nullopt;
        }
        const uint8_t unit = data[7];
        const VoReal x = BigEndian(data, 8, 2), y = BigEndian(data, 10, 2);
        if (unit == kDotsPerInch) return Checked(x, y);
        // 118 dots to the centimetre make 299.72 to the inch.
        if (unit == kDotsPerCentimetre) return Checked(x * kCentimetresPerInch, y * kCentimetresPerInch);
        // Without a unit the numbers are only a ratio. This is still an answer: it ends the search
        // with the assumed resolution.
        return Resolution{};
    };
    return FirstSegmentAnswer(bytes, density).value_or(Resolution{});
}

/// From the colour type of the header, the first chunk.
std::string PNGColourSpace(std::span<const uint8_t> bytes) {
    // This makes 25. The check of the chunk, which kChunkFrame counts, comes after the data and so
    // is not among the 8 bytes of length and type.
    constexpr std::size_t kColourType = 8 + 8 + 9;  // Signature, chunk frame, size and bit depth.
    if (bytes.size() <= kColourType || std::string_view(reinterpret_cast<const char*>(&bytes[12]), 4) != "IHDR")
        return {};
    switch (bytes[kColourType]) {
        case 0:
        // Types 4 and 6 are 0 and 2 with an alpha channel, which the name does not mention.
        case 4: return "Gray";
        case 2:
        case 6: return "RGB";
        case 3: return "Indexed";
        default: return {};
    }
}

/// From the number of components of the frame header, before the scan begins.
std::string JPEGColourSpace(std::span<const uint8_t> bytes) {
    constexpr std::size_t kComponents = 5;  // After precision, height and width.
    const auto isFrameHeader = [](uint8_t marker) {
        // The three exceptions lie within the range of frame headers but mark other things:
        // Huffman tables, a reserved extension and arithmetic coding conditions.
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    };
    const auto components = [&](uint8_t marker, std::span<const uint8_t> data) -> std::optional<std::string> {
        if (!isFrameHeader(marker) || data.size() <= kComponents) return std::nullopt;
        switch (data[kComponents]) {
            case 1: return "Gray";
            case 3: return "RGB";
            case 4: return "CMYK";
            // An empty name is an answer too, unlike nullopt, so an unusual count ends the search.
            default: return std::string();
        }
    };
    return FirstSegmentAnswer(bytes, components).value_or(std::string());
}

}  // namespace

// Reads only the headers, so facts may come back for a file whose picture cannot be decoded. An
// unknown colour space leaves its name empty; only a file of neither kind gives no facts.
std::optional<PlacedPictures::PictureFacts> PlacedPictures::FactsOf(std::span<const uint8_t> bytes) {
    if (IsPNG(bytes)) {
        const Resolution resolution = PNGResolution(bytes);
        return PictureFacts{"PNG", PNGColourSpace(bytes), {resolution.x, resolution.y}};
    }
    if (IsJPEG(bytes)) {
        const Resolution resolution = JPEGResolution(bytes);
        return PictureFacts{"JPEG", JPEGColourSpace(bytes), {resolution.x, resolution.y}};
    }
    return std::nullopt;
}

bool PlacedPictures::IsPNG(std::span<const uint8_t> bytes) {
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= std::size(kSignature) && std::ranges::equal(bytes.first(std::size(kSignature)), kSignature);
}

bool PlacedPictures::IsJPEG(std::span<const uint8_t> bytes) {
    // The start-of-image marker, followed by the first byte of the next marker.
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::optional<PlacedPictures::PictureFile> PlacedPictures::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const bool isPNG = IsPNG(bytes);
    // Turns other formats away before decoding, though OpenCV might read some of them: resolution
    // and facts are known for these two only.
    if (!isPNG && !IsJPEG(bytes)) return std::nullopt;

    cv::Mat pixels;
    try {
        // Upright, after any turn that a camera noted, as fitting and the SVG's reader show it.
        pixels = cv::imdecode(bytes, cv::IMREAD_COLOR);
    } catch (const cv::Exception&) {
        return std::nullopt;
    }
    // OpenCV reports most undecodable data by an empty matrix and not by an exception, so both are
    // handled.
    if (pixels.empty()) return std::nullopt;
    const Resolution resolution = isPNG ? PNGResolution(bytes) : JPEGResolution(bytes);
    // The decoded pixels serve only to measure: 3000 by 2000 pixels at 300 to the inch make 720 by
    // 480 points. What is kept are the bytes of the file as they were read.
    const VoPoint size{pixels.cols * kPointsPerInch / resolution.x, pixels.rows * kPointsPerInch / resolution.y};
    return PictureFile{std::move(bytes), size};
}

bool PlacedPictures::TakesPicture(const UIDRef& frame) {
    const auto frameData = Query<IGraphicFrameData>(frame);
    // A frame that holds text takes no picture. Otherwise it has to be empty or hold a single
    // placed graphic, which Place then replaces.
    if (!frameData || frameData->GetTextContentUID()) return false;
    const UIDList content = GetChildren(frame);
    return content.IsEmpty() ||
           (content.Length() == 1 && Has(Query<IHierarchy>(content.First()).get(), IID_IPLACEDGRAPHIC));
}

UIDRef PlacedPictures::Place(const UIDRef& frame, PictureFile picture) {
    // Tested before the sequence starts and anything is deleted. It also ensures that the frame
    // data queried below exist.
    if (!TakesPicture(frame)) {
        ErrorUtils::VoSetGlobalErrorCode(kFailure);
        return {};
    }
    const auto frameData = Query<IGraphicFrameData>(frame);
    CmdUtils::SequenceContext sequence("Place");
    if (const UIDList content = GetChildren(frame); !content.IsEmpty()) {
        // The old content has to go first; if it cannot be deleted, no image is created.
        if (NewCommand(kDeleteCmdBoss, content).Process() != kSuccess) return {};
    }
    IDataBase* database = frame.database;
    const UIDRef image{database, database->NewUID(kImageItemBoss)};
    // The image's own space starts at its upper left corner and is measured in points, one unit to
    // a point at the file's resolution.
    Query<IGraphicBounds>(image)->SetBounds({0, 0, picture.size.x, picture.size.y});
    // Follows the direct change of the bounds, so that nothing cached from before is used when the
    // image is placed.
    InvalidateCachesOf(image.FindBoss());
    StoredImages::Attach(image, std::move(picture.bytes));
    frameData->SetGraphicFrame(true);
    const ErrorCode placed = NewCommand(kPlaceItemInGraphicFrameCmdBoss, UIDList(image))
                                 .Set<IPlacePIData>(frame, std::nullopt, false)
                                 .Process();
    // The image is returned only if both the command and the sequence succeeded; otherwise the
    // caller gets an empty reference.
    return sequence.End(placed) == kSuccess ? image : UIDRef();
}

std::shared_ptr<const std::vector<uint8_t>> PlacedPictures::PixelsOf(const UIDRef& image) {
    const auto proxy = Query<IGraphicProxy>(image);
    // Follows the chain from image to preview to data block. A gap anywhere in it, or a preview
    // that holds no pixels, ends in null.
    const UIDRef preview{image.database, proxy ? proxy->GetProxyDataUID() : kInvalidUID};
    const auto data = Query<IGraphicProxyData>(preview);
    if (!data || (data->GetKind() != ProxyKind::kPixels && data->GetKind() != ProxyKind::kLayeredPixels))
        return nullptr;
    const auto name = Query<IAttrUIDData>(preview);
    const auto block = name ? Query<IDataBlock>(image.database, name->Get()) : nullptr;
    // Makes a new vector on each call, so callers that need the bytes repeatedly do well to keep
    // the result.
    return block ? std::make_shared<const std::vector<uint8_t>>(block->Get()) : nullptr;
}
