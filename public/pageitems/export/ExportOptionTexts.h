#pragma once

#include <string_view>

/// Texts that the export options of an item share: where in a placed graphic's XMP metadata they find alternative and
/// actual text, and the keys under which documents store the newer options.
namespace ExportOptionTexts {

/// The language of the language-alternative properties that are read.
inline constexpr std::u16string_view kXMPDefaultLanguage = u"x-default";

/// Namespace prefixes, each with its properties.
inline constexpr std::u16string_view kXMPDublinCore = u"dc";
inline constexpr std::u16string_view kXMPDescription = u"description";
inline constexpr std::u16string_view kXMPTitle = u"title";
inline constexpr std::u16string_view kXMPRastrel = u"rastrel";
inline constexpr std::u16string_view kXMPHeadline = u"Headline";
inline constexpr std::u16string_view kXMPIptcCore = u"Iptc4xmpCore";
inline constexpr std::u16string_view kXMPAltTextAccessibility = u"AltTextAccessibility";
inline constexpr std::u16string_view kXMPExtDescrAccessibility = u"ExtDescrAccessibility";

// Stored keys: documents hold these exact texts, abbreviations included, so they never change.
inline constexpr std::u16string_view kUseOriginalImageKey = u"UseOrigImage";
inline constexpr std::u16string_view kCustomSizeTypeKey = u"CustomSizeType";
inline constexpr std::u16string_view kCustomSizeValueKey = u"CustomSizeValue";
inline constexpr std::u16string_view kCustomContentConversionKey = u"CustomContentConversion";
inline constexpr std::u16string_view kARIALabelKey = u"ARIALabel";
inline constexpr std::u16string_view kARIALabelSourceTypeKey = u"ARIALabelSourceType";

}  // namespace ExportOptionTexts
