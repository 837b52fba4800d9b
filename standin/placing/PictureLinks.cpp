#include <array>
#include <charconv>
#include <cmath>

#include "host/geometry/Spaces.h"
#include "host/items/StoredGraphicData.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/LinkInfo.h"
#include "objectmodel/HostImplementation.h"
#include "placing/PlacedPictures.h"

// A picture placed from a file is its own link, and the preview that keeps the file's bytes is its resource: the
// stand-in links to no file outside the document, and keeps no state of its own for a link. The facts of the file are
// read from those bytes.

namespace {

std::optional<std::vector<uint8_t>> BytesOfPreview(const IVoUnknown& preview) {
    const auto data = Query<IGraphicProxyData>(&preview);
    if (!data || (data->GetKind() != ProxyKind::kPixels && data->GetKind() != ProxyKind::kLayeredPixels))
        return std::nullopt;
    const auto name = Query<IAttrUIDData>(&preview);
    const auto block = name ? Query<IDataBlock>(GetDataBase(&preview), name->Get()) : nullptr;
    return block ? std::optional(block->Get()) : std::nullopt;
}

class PictureLinkUtils final : public CVoUnknown<ILinkUtils> {
public:
    using CVoUnknown::CVoUnknown;

    UID FindLink(const UIDRef& item) const override {
        return Has<ILink>(item) && PlacedPictures::PixelsOf(item) ? item.uid : kInvalidUID;
    }
};

class PictureLink final : public CVoUnknown<ILink> {
public:
    using CVoUnknown::CVoUnknown;

    UID GetResourceUID() const override {
        const auto proxy = Sibling<IGraphicProxy>();
        return proxy ? proxy->GetProxyDataUID() : kInvalidUID;
    }
};

/// The preview, as the resource of its picture's link. It does not stand for embedded data: what a document stores of a
/// graphic comes before its preview.
class EmbeddedPicture final : public CVoUnknown<ILinkResource> {
public:
    using CVoUnknown::CVoUnknown;

    VoString GetLocation() const override { return {}; }
};

/// As the host shows a resolution: up to two decimals.
std::string Decimals(VoReal number) {
    constexpr VoReal kHundredths = 100;
    std::array<char, 32> digits{};
    char* end = std::to_chars(digits.begin(), digits.end(), std::round(number * kHundredths) / kHundredths).ptr;
    return std::string(digits.data(), end);
}

std::string Resolution(VoPoint pixelsPerInch) { return Decimals(pixelsPerInch.x) + "x" + Decimals(pixelsPerInch.y); }

/// The pixels to the inch of the page: the file's, over the scale of the picture on the pasteboard.
VoPoint Effective(const ILink& link, VoPoint actual) {
    const VoMatrix toPasteboard = InnerToPasteboardMatrix(&link);
    const VoReal across = std::hypot(toPasteboard.a, toPasteboard.b), down = std::hypot(toPasteboard.c, toPasteboard.d);
    return {across > 0 ? actual.x / across : 0, down > 0 ? actual.y / down : 0};
}

/// One fact of a picture file for each class that serves the link-info service.
class PictureFileInfo final : public CVoUnknown<ILinkInfoProvider> {
public:
    using CVoUnknown::CVoUnknown;

    VoString GetInfoText(const ILink& link, const ILinkResource* resource) const override {
        const auto bytes = resource ? BytesOfPreview(*resource) : std::nullopt;
        const auto facts = bytes ? PlacedPictures::FactsOf(*bytes) : std::nullopt;
        if (!facts) return {};
        const ClassID fact = GetClass(this);
        if (fact == kImageTypeLinkInfoBoss) return VoString::FromUTF8(facts->type);
        if (fact == kColorSpaceLinkInfoBoss) return VoString::FromUTF8(facts->colourSpace);
        if (fact == kActualResolutionLinkInfoBoss) return VoString::FromUTF8(Resolution(facts->resolution));
        if (fact == kEffectiveResolutionLinkInfoBoss)
            return VoString::FromUTF8(Resolution(Effective(link, facts->resolution)));
        return {};
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(PictureLinkUtils);
DEFINE_HOST_IMPLEMENTATION(PictureLink);
DEFINE_HOST_IMPLEMENTATION(EmbeddedPicture);
DEFINE_HOST_IMPLEMENTATION(PictureFileInfo);
