/*
 * Offers a table that pairs script properties with a value to set and a check on the resulting
 * record, so a test can loop over the fields instead of spelling out each one. A test is meant to
 * set `value` on `property` through scripting and then pass the item's record to `holds`. The
 * check reads the C++ side, so a wrong mapping between script and record shows up.
 */
#pragma once

#include "pageitems/export/IObjectExportOptions.h"
#include "support/ScriptFixture.h"

/// A value of a property, and whether a record holds it.
struct FieldCase {
    ScriptID property;
    // In script form, for example en_Ppi96, where the check expects the number 96.0. A value equal
    // to the default would let `holds` succeed before anything was set, and the case would prove
    // nothing.
    ScriptValue value;
    // A plain function pointer, so the lambdas in the table cannot capture and have to repeat the
    // expected value. Real numbers are compared exactly, which works because 4.5, -6.25 and 96
    // have exact binary forms.
    bool (*holds)(const IObjectExportOptions& record);
};

using Options = IObjectExportOptions;

// Every value differs from the field's default.
inline const FieldCase kFieldCases[] = {
    {p_AltTextSourceType, en_SourceCustom,
     [](const Options& o) { return o.GetAltTextSource() == TextSource::kCustom; }},
    {p_ActualTextSourceType, en_CodeBDci,
     [](const Options& o) { return o.GetActualTextSource() == TextSource::kDecorativeImage; }},
    {p_AltTextCustomText, "An owl",
     [](const Options& o) { return o.GetCustomAltText() == VoString::FromUTF8("An owl"); }},
    {p_ActualTextCustomText, "Owl",
     [](const Options& o) { return o.GetCustomActualText() == VoString::FromUTF8("Owl"); }},
    {p_AltTextMetadataProperty,
     {"dc", "title"},
     [](const Options& o) {
         // The script passes a list of two strings, and their order counts: the namespace comes
         // first, the property name second. Swapped parts would make the comparison fail.
         return o.GetAltTextMetadata() == XMPPropertyName{VoString::FromUTF8("dc"), VoString::FromUTF8("title")};
     }},
    {p_ActualTextMetadataProperty,
     {"rastrel", "Headline"},
     [](const Options& o) {
         // Uses another pair than the alt text case above, so a value stored in the wrong one of
         // the two metadata fields is noticed.
         return o.GetActualTextMetadata() ==
                XMPPropertyName{VoString::FromUTF8("rastrel"), VoString::FromUTF8("Headline")};
     }},
    {p_ApplyTagType, en_CodeTgAf, [](const Options& o) { return o.GetTagType() == TagType::kArtifact; }},
    {p_ImageConversionType, en_CodeSEpg, [](const Options& o) { return o.GetImageType() == ImageType::kImagePNG; }},
    {p_ImageResolution, en_Ppi96, [](const Options& o) { return o.GetImageResolution() == 96.0; }},
    {p_JPEGOptionsFormat, en_ProgressiveEncoding,
     [](const Options& o) { return o.GetJPEGEncoding() == JPEGEncoding::kJPEGProgressive; }},
    {p_JPEGOptionsQuality, en_Maximum,
     [](const Options& o) { return o.GetJPEGQuality() == JPEGQuality::kJPEGMaxQuality; }},
    {p_GIFOptionsPalette, en_CodePlwd,
     [](const Options& o) { return o.GetGIFPaletteType() == GIFPalette::kWinPalette; }},
    {p_GIFOptionsInterlaced, false, [](const Options& o) { return !o.GetGIFInterlaced(); }},
    {p_CustomLayout, true, [](const Options& o) { return o.GetCustomLayout(); }},
    {p_CustomLayoutType, en_FloatRight,
     [](const Options& o) { return o.GetCustomLayoutType() == CustomLayoutType::kFloatRight; }},
    {p_ImageAlignment, en_AlignRight,
     [](const Options& o) { return o.GetImageAlignment() == ImageAlignment::kAlignRight; }},
    {p_ImageSpaceBefore, 4.5, [](const Options& o) { return o.GetImageSpaceBefore() == 4.5; }},
    {p_ImageSpaceAfter, -6.25, [](const Options& o) { return o.GetImageSpaceAfter() == -6.25; }},
    {p_UseImagePageBreak, true, [](const Options& o) { return o.GetUseImagePageBreak(); }},
    {p_ImagePageBreak, en_PageBreakBeforeAndAfter,
     [](const Options& o) { return o.GetImagePageBreak() == ImagePageBreak::kBeforeAndAfter; }},
    {p_CustomSizeType, en_CustomWidth,
     [](const Options& o) { return o.GetCustomSizeType() == CustomSizeType::kWidthValue; }},
    {p_EpubARIARole, "note", [](const Options& o) { return o.GetEpubARIARole() == VoString::FromUTF8("note"); }},
    {p_EpubARIALabel, " A label ",
     [](const Options& o) { return o.GetEpubARIALabel() == VoString::FromUTF8(" A label "); }},
    {p_EpubARIALabelSourceType, en_ARIALabelNone,
     [](const Options& o) { return o.GetEpubARIALabelSourceType() == ARIALabelSource::kNoneARIALabel; }},
};
