#pragma once

#include <cstdint>

/// Which application of the host's family is running.
enum class Product : uint8_t {
    kLayout = 0x01,
    kCopyEditor = 0x02,  ///< Edits stories, and leaves the layout alone.
    kAny = 0xFF,         ///< Passes the test for either.
};

/// The typographic conventions that the application follows.
enum class FeatureSet : uint8_t { kRoman = 0x00, kFrameGrid = 0x01 };

struct VoLocaleId {
    Product product = Product::kLayout;
    FeatureSet features = FeatureSet::kRoman;

    bool IsProduct(Product wanted) const { return product == wanted || product == Product::kAny; }
};

namespace WLocaleSetting {

/// Every session starts with the default `VoLocaleId`.
VoLocaleId GetLocale();
void SetLocale(VoLocaleId locale);

}  // namespace WLocaleSetting
