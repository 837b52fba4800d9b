#pragma once

#include <array>
#include <string_view>

/// Texts that the export options of an item share: where in a placed graphic's XMP metadata they find alternative and
/// actual text, the keys under which documents store the newer options, and the terms of an EPUB type.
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

/// The structural semantics that an epub:type may name, in the order in which they are listed.
inline constexpr std::array<std::u16string_view, 64> kEpubTypeTerms{
    u"cover",
    u"frontmatter",
    u"bodymatter",
    u"backmatter",
    u"volume",
    u"part",
    u"chapter",
    u"subchapter",
    u"division",
    u"foreword",
    u"preface",
    u"prologue",
    u"introduction",
    u"preamble",
    u"conclusion",
    u"epilogue",
    u"afterword",
    u"epigraph",
    u"notice",
    u"toc",
    u"loi",
    u"lot",
    u"appendix",
    u"index",
    u"colophon",
    u"landmarks",
    u"glossary",
    u"glossterm",
    u"glossdef",
    u"bibliography",
    u"biblioentry",
    u"titlepage",
    u"halftitlepage",
    u"copyright-page",
    u"acknowledgments",
    u"imprint",
    u"imprimatur",
    u"contributors",
    u"other-credits",
    u"errata",
    u"dedication",
    u"revision-history",
    u"help",
    u"halftitle",
    u"fulltitle",
    u"covertitle",
    u"title",
    u"subtitle",
    u"heading-label",
    u"footnote",
    u"rearnote",
    u"footnotes",
    u"rearnotes",
    u"noteref",
    u"keyword",
    u"topic-sentence",
    u"concluding-sentence",
    u"pagebreak",
    u"page-list",
    u"table",
    u"table-row",
    u"table-cell",
    u"list",
    u"list-item",
};

}  // namespace ExportOptionTexts
