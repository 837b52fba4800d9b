/*
 * Serves script reads and writes of export options from two tables, in which a property or method
 * ID leads to its handlers. An option that maps to one field is a constant that Row turns into a
 * getter and a putter, while properties that combine fields or live outside the options record
 * have handlers written by hand. The handlers find their target afresh and keep nothing between
 * calls. PutPreserveAppearance shows the three ways to change a target: commands for a page item,
 * an edited scratch copy for a style, and a new set of criteria for a search.
 */
#include "host/metadata/Metadata.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/PrefsScriptProvider.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/scripting/export/ExportOptionForms.h"
#include "pageitems/basic/scripting/support/TableScriptProvider.h"
#include "pageitems/export/IExportOptionsUtils.h"
#include "pageitems/export/IOEOptionsEpubUtils.h"

namespace {

using Options = IObjectExportOptions;
using Kind = ExportOptionsTarget::Kind;

// One table serves both the alternative text source and the actual text source, so a code added
// here is at once taken by both properties.
constexpr CodeTable<TextSource> kSourceCodes{
    {en_SourceCustom, TextSource::kCustom},
    {en_SourceXMPTitle, TextSource::kXMPTitle},
    {en_SourceXMPDescription, TextSource::kXMPDescription},
    {en_SourceXMPHeadline, TextSource::kXMPHeadline},
    {en_CodeSTXo, TextSource::kXMPOther},
    {en_CodeSTXs, TextSource::kXMLStructure},
    {en_SourceXMPAltTextAccessibility, TextSource::kXMPAltText},
    {en_SourceXMPExtDescrAccessibility, TextSource::kXMPExtendedDescription},
    {en_CodeBDci, TextSource::kDecorativeImage},
};

constexpr CodeTable<TagType> kTagCodes{
    {en_CodeTgSe, TagType::kFromStructure},
    {en_CodeTgAf, TagType::kArtifact},
    {en_CodeTgBo, TagType::kBasedOnObject},
};

constexpr CodeTable<ImageType> kImageTypeCodes{
    {en_JPEG, ImageType::kImageJPEG},
    {en_GIF, ImageType::kImageGIF},
    {en_CodeSEpg, ImageType::kImagePNG},
};

constexpr CodeTable<JPEGEncoding> kEncodingCodes{
    {en_BaselineEncoding, JPEGEncoding::kJPEGBaseline},
    {en_ProgressiveEncoding, JPEGEncoding::kJPEGProgressive},
};

// The pairs count here, not the likeness of the names: en_High stands for kJPEGGoodQuality, and
// kJPEGMaxQuality is reached only by en_Maximum.
constexpr CodeTable<JPEGQuality> kQualityCodes{
    {en_Low, JPEGQuality::kJPEGLowQuality},
    {en_Medium, JPEGQuality::kJPEGMediumQuality},
    {en_High, JPEGQuality::kJPEGGoodQuality},
    {en_Maximum, JPEGQuality::kJPEGMaxQuality},
};

constexpr CodeTable<GIFPalette> kPaletteCodes{
    {en_CodePlap, GIFPalette::kAdaptivePalette},
    {en_CodePlmp, GIFPalette::kMacPalette},
    {en_CodePlwp, GIFPalette::kWebPalette},
    {en_CodePlwd, GIFPalette::kWinPalette},
};

// The alignment and spacing type is also what the custom image alignment property tests for and
// sets, so that property and this table must agree on its meaning.
constexpr CodeTable<CustomLayoutType> kLayoutCodes{
    {en_FloatLeft, CustomLayoutType::kFloatLeft},
    {en_FloatRight, CustomLayoutType::kFloatRight},
    {en_CodeAlSp, CustomLayoutType::kAlignmentAndSpacing},
};

constexpr CodeTable<ImageAlignment> kAlignmentCodes{
    {en_AlignLeft, ImageAlignment::kAlignLeft},
    {en_AlignCenter, ImageAlignment::kAlignCenter},
    {en_AlignRight, ImageAlignment::kAlignRight},
};

constexpr CodeTable<ImagePageBreak> kPageBreakCodes{
    {en_PageBreakBefore, ImagePageBreak::kBefore},
    {en_PageBreakAfter, ImagePageBreak::kAfter},
    {en_PageBreakBeforeAndAfter, ImagePageBreak::kBeforeAndAfter},
};

constexpr CodeTable<CustomSizeType> kSizeTypeCodes{
    {en_NoCustomSize, CustomSizeType::kNone},
    {en_DefaultSize, CustomSizeType::kDefault},
    {en_FixedSize, CustomSizeType::kFixed},
    {en_CodeRsTT, CustomSizeType::kRelativeToTextFlow},
    {en_CodeRvTs, CustomSizeType::kRelativeToTextSize},
    {en_CustomWidth, CustomSizeType::kWidthValue},
    {en_CustomHeight, CustomSizeType::kHeightValue},
};

constexpr CodeTable<ARIALabelSource> kLabelSourceCodes{
    {en_ARIALabelAutomatic, ARIALabelSource::kAutomaticARIALabel},
    {en_ARIALabelCustom, ARIALabelSource::kCustomARIALabel},
    {en_ARIALabelNone, ARIALabelSource::kNoneARIALabel},
};

/// Stored as the number and the unit that the size parser finds, without the white space between them.
ErrorOr<VoString> TidyCustomSize(VoString size) {
    // Blanks at the ends go first, so that a text of blanks alone counts as empty in the next
    // step.
    size.StripWhiteSpace(VoString::Strip::kEnds);
    // An empty size is accepted as it stands and does not reach the parser, which would have no
    // number to find in it. This is how a script can empty the field.
    if (size.IsEmpty()) return size;
    const auto epub = Utils<IOEOptionsEpubUtils>();
    if (!epub) return Failure{kFailure};
    VoString number, unit;
    bool isPercent = false;
    // A missing number and a bad unit give the script different errors. The percent flag is an
    // output that the call demands, and it plays no part in the stored text.
    switch (epub->ParseCustomSizeValue(size, number, unit, isPercent)) {
        case IOEOptionsEpubUtils::SizeParse::kNoNumber: return Failure{kInvalidSizeNumberError};
        case IOEOptionsEpubUtils::SizeParse::kBadUnit: return Failure{kInvalidSizeUnitError};
        case IOEOptionsEpubUtils::SizeParse::kWellFormed: break;
    }
    // The parts are joined with nothing between them: if the parser finds the number 12 and the
    // unit px in "12 px", the stored text is "12px".
    return number.Append(unit);
}

/// Stored as the known terms, joined by single blanks.
ErrorOr<VoString> TidyEpubType(VoString types) {
    const auto epub = Utils<IOEOptionsEpubUtils>();
    if (!epub) return Failure{kFailure};
    // Works on the text in place, and has to come before the test for empty, since a text may have
    // nothing left once it is normalized.
    epub->NormalizeLabel(types);
    if (types.IsEmpty()) return types;
    VoString valid, unlisted, repeated;
    // Only the valid terms go on to be stored. The lists of unlisted and repeated terms are filled
    // by the call but not passed on, so a refused text gives a single error for whatever reason.
    if (!epub->ValidateEpubTypes(types, valid, unlisted, repeated)) return Failure{kInvalidEpubTypeError};
    return valid;
}

// The properties that follow the family, one row each.

constexpr Option<&Options::GetAltTextSource, &Options::SetAltTextSource, ByCode<TextSource>> kAltTextSource{
    "AccessSourceTypeProperty", {kSourceCodes}, kSetAltTextSourceExportOptionCmdBoss, kOEAltTextSourceAttrBoss};
// Shares the accessor name and the code table with the row above, and differs in getter, setter,
// command and attribute class. A new row made from an old one needs all four changed, because a
// wrong command or attribute class would still compile.
constexpr Option<&Options::GetActualTextSource, &Options::SetActualTextSource, ByCode<TextSource>> kActualTextSource{
    "AccessSourceTypeProperty", {kSourceCodes}, kSetActualTextSourceExportOptionCmdBoss, kOEActualTextSourceAttrBoss};
constexpr Option<&Options::GetCustomAltText, &Options::SetCustomAltText, AsText> kCustomAltText{
    "AccessCustomTextProperty", {}, kSetCustomAltTextExportOptionCmdBoss, kOECustomAltTextAttrBoss};
constexpr Option<&Options::GetCustomActualText, &Options::SetCustomActualText, AsText> kCustomActualText{
    "AccessCustomTextProperty", {}, kSetCustomActualTextExportOptionCmdBoss, kOECustomActualTextAttrBoss};
constexpr Option<&Options::GetAltTextMetadata, &Options::SetAltTextMetadata, AsXMPProperty> kAltTextMetadata{
    "AccessMetadataProperty", {}, kSetAltTextMetadataExportOptionCmdBoss, kOEAltTextMetadataAttrBoss};
constexpr Option<&Options::GetActualTextMetadata, &Options::SetActualTextMetadata, AsXMPProperty> kActualTextMetadata{
    "AccessMetadataProperty", {}, kSetActualTextMetadataExportOptionCmdBoss, kOEActualTextMetadataAttrBoss};
constexpr Option<&Options::GetTagType, &Options::SetTagType, ByCode<TagType>> kTagType{
    "AccessTagTypeProperty", {kTagCodes}, kSetTagTypeExportOptionCmdBoss, kOETagTypeAttrBoss};
constexpr Option<&Options::GetImageType, &Options::SetImageType, ByCode<ImageType>> kImageType{
    "AccessImageConversionType", {kImageTypeCodes}, kSetImageTypeExportOptionCmdBoss, kOEImageTypeAttrBoss};
constexpr Option<&Options::GetImageResolution, &Options::SetImageResolution, ByResolution> kImageResolution{
    "AccessImageResolution", {}, kSetImageResolutionExportOptionCmdBoss, kOEImageResolutionAttrBoss};
constexpr Option<&Options::GetJPEGEncoding, &Options::SetJPEGEncoding, ByCode<JPEGEncoding>> kJPEGEncoding{
    "AccessJPEGOptionsFormat", {kEncodingCodes}, kSetJPEGEncodingExportOptionCmdBoss, kOEJPEGEncodingAttrBoss};
constexpr Option<&Options::GetJPEGQuality, &Options::SetJPEGQuality, ByCode<JPEGQuality>> kJPEGQuality{
    "AccessJPEGOptionsQuality", {kQualityCodes}, kSetJPEGQualityExportOptionCmdBoss, kOEJPEGQualityAttrBoss};
constexpr Option<&Options::GetGIFPaletteType, &Options::SetGIFPaletteType, ByCode<GIFPalette>> kGIFPalette{
    "AccessGIFOptionsPalette", {kPaletteCodes}, kSetGIFPaletteTypeExportOptionCmdBoss, kOEGIFPaletteTypeAttrBoss};
constexpr Option<&Options::GetGIFInterlaced, &Options::SetGIFInterlaced, AsFlag> kGIFInterlaced{
    "AccessGIFOptionsInterlaced", {}, kSetGIFInterlacedExportOptionCmdBoss, kOEGIFInterlacedAttrBoss};
// The same flag underlies the custom image alignment property, so a put on either property shows
// in the other.
constexpr Option<&Options::GetCustomLayout, &Options::SetCustomLayout, AsFlag> kCustomLayout{
    "AccessCustomLayout", {}, kSetCustomLayoutExportOptionCmdBoss, kOECustomLayoutAttrBoss};
constexpr Option<&Options::GetCustomLayoutType, &Options::SetCustomLayoutType, ByCode<CustomLayoutType>>
    kCustomLayoutType{"AccessCustomLayoutType",
                      {kLayoutCodes, en_CodeAlSp},
                      kSetCustomLayoutTypeExportOptiomCmdBoss,
                      kOECustomLayoutTypeAttrBoss};
constexpr Option<&Options::GetImageAlignment, &Options::SetImageAlignment, ByCode<ImageAlignment>> kImageAlignment{
    "AccessImageAlignment", {kAlignmentCodes}, kSetImageAlignmentExportOptionCmdBoss, kOEImageAlignmentAttrBoss};
// This number and the one for the space after are in pixels, which is the fixed answer of the
// space unit property.
constexpr Option<&Options::GetImageSpaceBefore, &Options::SetImageSpaceBefore, AsReal> kImageSpaceBefore{
    "AccessImageSpaceBefore", {}, kSetImageSpaceBeforeExportOptionCmdBoss, kOEImageSpaceBeforeAttrBoss};
constexpr Option<&Options::GetImageSpaceAfter, &Options::SetImageSpaceAfter, AsReal> kImageSpaceAfter{
    "AccessImageSpaceAfter", {}, kSetImageSpaceAfterExportOptionCmdBoss, kOEImageSpaceAfterAttrBoss};
constexpr Option<&Options::GetUseImagePageBreak, &Options::SetUseImagePageBreak, AsFlag> kUseImagePageBreak{
    "AccessUseImagePageBreak", {}, kSetUseImagePageBreakExportOptionCmdBoss, kOEUseImagePageBreakAttrBoss};
constexpr Option<&Options::GetImagePageBreak, &Options::SetImagePageBreak, ByCode<ImagePageBreak>> kImagePageBreak{
    "AccessImagePageBreak", {kPageBreakCodes}, kSetImagePageBreakExportOptionCmdBoss, kOEImagePageBreakAttrBoss};
constexpr Option<&Options::GetCustomSizeType, &Options::SetCustomSizeType, ByCode<CustomSizeType>> kCustomSizeType{
    "AccessCustomSizeType", {kSizeTypeCodes, en_DefaultSize}, kSetCustomSizeTypeExportOptiomCmdBoss};
// The form carries TidyCustomSize, which gives the text its stored shape and supplies the errors
// for a bad number or unit.
constexpr Option<&Options::GetEditBoxCustomSize, &Options::SetEditBoxCustomSize, AsText> kCustomSize{
    "AccessCustomSize", {TidyCustomSize}, kSetEditBoxCustomSizeExportOptionCmdBoss};
constexpr Option<&Options::GetEpubType, &Options::SetEpubType, AsText> kEpubType{
    "AccessEpubType", {TidyEpubType}, kSetEpubTypeExportOptionCmdBoss, {}, false};
constexpr Option<&Options::GetEpubARIARole, &Options::SetEpubARIARole, AsText> kEpubARIARole{
    "AccessEpubARIARole", {}, kSetEpubARIARoleExportOptionCmdBoss, {}, false};
constexpr Option<&Options::GetEpubARIALabel, &Options::SetEpubARIALabel, AsText> kEpubARIALabel{
    "AccessEpubARIALabel", {}, kSetEpubARIALabelExportOptionCmdBoss, {}, false};
constexpr Option<&Options::GetEpubARIALabelSourceType, &Options::SetEpubARIALabelSourceType, ByCode<ARIALabelSource>>
    kEpubARIALabelSource{"AccessEpubARIALabelSourceType",
                         {kLabelSourceCodes, en_ARIALabelAutomatic, kInvalidLabelSourceError},
                         kSetEpubARIALabelSourceTypeExportOptionCmdBoss,
                         {},
                         false};

// The option is passed by reference as a template argument, so it must be a constant with static
// storage, as those above are. The handlers then are plain functions made for that option, and the
// property table can be built at compile time.
template <const auto& kOption>
constexpr PropertyRow Row(ScriptID property) {
    return {property, GetOption<kOption>, PutOption<kOption>};
}

// Custom image alignment: custom layout with the layout type of alignment and spacing. No style edit changes it.

ErrorCode GetCustomImageAlignment(ScriptCall& call) {
    // With `searchable` false a search yields no target, so the options can be dereferenced once
    // the target is there. A search would have nil options.
    const auto target = ExportOptionsTarget::Find(call, "AccessCustomImageAlignment", false);
    if (!target) return kFailure;
    const Options& options = *target->options;
    // Both fields are needed, because the layout type outlives the switch: after a put of false it
    // may still be alignment and spacing, and the answer must be false all the same.
    const bool aligned =
        options.GetCustomLayout() && options.GetCustomLayoutType() == CustomLayoutType::kAlignmentAndSpacing;
    return call.Answer(ScriptData::Boolean(aligned));
}

/// Off turns custom layout off, and leaves the layout type alone.
ErrorCode PutCustomImageAlignment(ScriptCall& call) {
    const auto target = ExportOptionsTarget::Find(call, "AccessCustomImageAlignment", false);
    if (!target) return kFailure;
    const auto on = call.NewValue(As::kBoolean);
    if (!on) return call.Error();
    // A single command is enough here, so no sequence is opened.
    if (!*on) return NewCommand(kSetCustomLayoutExportOptionCmdBoss, target->Owner()).Set<IBoolData>(false).Process();

    // Turning the layout on and choosing its type are two commands. The sequence makes them one
    // step for undo, and must be open before the first of them is processed.
    CmdUtils::SequenceContext sequence("Set Custom Layout Export Option");
    const ErrorCode layout =
        NewCommand(kSetCustomLayoutExportOptionCmdBoss, target->Owner()).Set<IBoolData>(true).Process();
    // Processed whatever the first command answered. If both fail, the error of the first is the
    // one that ends the sequence and reaches the script.
    const ErrorCode type = NewCommand(kSetCustomLayoutTypeExportOptiomCmdBoss, target->Owner())
                               .Set<IIntData>(static_cast<int32_t>(CustomLayoutType::kAlignmentAndSpacing))
                               .Process();
    // The commands' results reach the script: a failed change is not a success.
    return sequence.End(layout != kSuccess ? layout : type);
}

// The unit of the spaces before and after an image, which is always pixels.

ErrorCode GetSpaceUnit(ScriptCall& call) {
    // The target is looked up only to report a missing object or missing options, as nothing of it
    // goes into the answer.
    if (!ExportOptionsTarget::Find(call, "AccessSpaceUnit", false)) return kFailure;
    return call.Answer(ScriptData::Enumeration(en_Pixels));
}

// Refuses every value, pixels included, without reading it. A missing target gives the general
// failure, and an existing one the error for an unsupported request.
ErrorCode PutSpaceUnit(ScriptCall& call) {
    return ExportOptionsTarget::Find(call, "AccessSpaceUnit", false) ? kScriptUnsupportedError : kFailure;
}

// Preserving the appearance from the layout: one enumeration over the three exclusive image conversions.

struct Conversion {
    // The enumeration value by which scripts read and choose this conversion.
    ScriptID code;
    // Pointers to members, so that one loop can read or set any of the conversions on whichever
    // options object it is given.
    bool (Options::*get)() const;
    void (Options::*set)(bool);
    // Changes the switch of a page item, and takes a boolean as its data.
    ClassID command;
    // The attribute class that stands for the switch among the criteria of a search.
    ClassID criterion;
};

constexpr Conversion kOriginalImage{en_CodePrUe, &Options::GetUseOriginalImage, &Options::SetUseOriginalImage,
                                    kSetUseOriginalImageOptionCmdBoss, kOEUseOriginalImageAttrBoss};
constexpr Conversion kContentConversion{en_CodePrRt, &Options::GetCustomContentConv, &Options::SetCustomContentConv,
                                        kSetCustomContentConvOptionCmdBoss, kOECustomContentConvAttrBoss};
constexpr Conversion kCustomConversion{en_CodePrRr, &Options::GetCustomConv, &Options::SetCustomConv,
                                       kSetCustomConvExportOptionCmdBoss, kOECustomConvAttrBoss};

/// In the order in which the switches of an item are read: as the record's getters give them, that finds the one that
/// wins.
constexpr const Conversion* kByPrecedence[] = {&kOriginalImage, &kContentConversion, &kCustomConversion};

/// In the order in which the criteria of a search are read.
constexpr const Conversion* kByCriterion[] = {&kContentConversion, &kCustomConversion, &kOriginalImage};

// Nil for any code outside the three, so callers take nil to mean that no conversion is wanted. No
// error is raised for an unknown code.
const Conversion* ConversionOf(ScriptID code) {
    for (const Conversion* conversion : kByPrecedence) {
        if (conversion->code == code) return conversion;
    }
    return nullptr;
}

ErrorCode GetPreserveAppearance(ScriptCall& call) {
    const auto target = ExportOptionsTarget::Find(call, "AccessPreserveObjectLayoutAppearance", true);
    if (!target) return kFailure;
    if (target->kind == Kind::kSearch) {
        const AttributeBossList& criteria = target->Criteria();
        // The order decides the answer when several criteria are on: with the original image and
        // the content conversion both held as true, a search answers the content conversion, while
        // an item with both switches on answers the original image.
        for (const Conversion* conversion : kByCriterion) {
            // A criterion that is present but false is passed over like an absent one, and the
            // next is tried.
            const auto held = criteria.QueryByClassID<IAttrBoolData>(conversion->criterion);
            if (held && held->Get()) return call.Answer(ScriptData::Enumeration(conversion->code));
        }
        // A search without such a criterion answers the nothing value, whereas an item or a style
        // with all its switches off answers a code of its own, further down.
        return call.Answer(ScriptData::Enumeration(en_Nothing));
    }
    for (const Conversion* conversion : kByPrecedence) {
        // The parentheses around the member access are needed, since a call binds more tightly
        // than `.*`. The arrow binds more tightly still, so `conversion->get` is read first.
        if (((*target->options).*conversion->get)()) return call.Answer(ScriptData::Enumeration(conversion->code));
    }
    return call.Answer(ScriptData::Enumeration(en_CodePrDe));
}

ErrorCode PutSearchAppearance(const ExportOptionsTarget& search, const Conversion* chosen) {
    CriteriaChange change;
    if (chosen) {
        // A true criterion for the chosen conversion goes in and the other two classes go out in
        // the same change, so the new list holds one conversion at most.
        change.put.push_back(MakeCriterion<IAttrBoolData>(chosen->criterion, true));
        // MakeCriterion answers nil when the attribute cannot be made. Stopping here keeps a nil
        // attribute out of the list and leaves the search as it was.
        if (!change.put.front()) return kFailure;
        for (const Conversion* conversion : kByPrecedence) {
            if (conversion != chosen) change.removed.push_back(conversion->criterion);
        }
    }
    return ChangeCriteria(search, change);
}

/// Any code but the three turns off the switch that wins, when one is on.
/// The command's result reaches the script: a failed change is not a success.
ErrorCode PutItemAppearance(const ExportOptionsTarget& item, const Conversion* chosen) {
    // Runs only the command of the chosen switch, in contrast to the edit of a style, which sets
    // all three switches itself.
    if (chosen) return NewCommand(chosen->command, item.Owner()).Set<IBoolData>(true).Process();
    // Goes through the switches in the getter's order, so the one turned off is the one that a
    // script has just read as the current conversion.
    for (const Conversion* conversion : kByPrecedence) {
        if (((*item.options).*conversion->get)()) {
            return NewCommand(conversion->command, item.Owner()).Set<IBoolData>(false).Process();
        }
    }
    // With every switch off already there is nothing to do, and no command is processed.
    return kSuccess;
}

ErrorCode PutPreserveAppearance(ScriptCall& call) {
    const auto target = ExportOptionsTarget::Find(call, "AccessPreserveObjectLayoutAppearance", true);
    if (!target) return kFailure;
    // Has to come before the value is read as an enumeration, because the nothing value is a
    // request to drop the criteria and not a choice of conversion. All three classes are listed,
    // since this one property spans them.
    if (target->Clears(call)) {
        return ChangeCriteria(*target, {.put = {},
                                        .removed = {kContentConversion.criterion, kCustomConversion.criterion,
                                                    kOriginalImage.criterion}});
    }
    const auto code = call.NewValue(As::kEnumeration);
    if (!code) return call.Error();
    // Looked up once for all kinds of target, which share the meaning of nil as no conversion.
    const Conversion* chosen = ConversionOf(*code);
    switch (target->kind) {
        case Kind::kSearch: return PutSearchAppearance(*target, chosen);
        case Kind::kPageItem: return PutItemAppearance(*target, chosen);
        // A style has no command of its own here and leaves the switch for the edit below. Without
        // a default case, a compiler can warn when a new kind is not handled.
        case Kind::kObjectStyle: break;
    }
    return EditStyleOptions(call, *target, [&](Options& scratch) {
        // Sets all three, so no earlier choice survives in the copy: for the original image the
        // setters get false, true, false in this order, and for nil they all get false.
        for (const Conversion* conversion : {&kContentConversion, &kOriginalImage, &kCustomConversion}) {
            (scratch.*conversion->set)(conversion == chosen);
        }
    });
}

// The flag that an automatic alternative text could not be made. It is the item's, not the record's.

InterfacePtr<IAltTextGenerationError> QueryGenerationError(const ScriptCall& call) {
    // The flag is queried on the object that owns the options, so the target must be found first.
    // Nil covers both a missing target and an object without the flag, and a search is among the
    // former.
    const auto target = ExportOptionsTarget::Find(call, "AccessAltTextGenerationError", false);
    return target ? Query<IAltTextGenerationError>(GetUIDRef(target->options)) : nullptr;
}

ErrorCode GetAltTextGenerationError(ScriptCall& call) {
    const auto flag = QueryGenerationError(call);
    return flag ? call.Answer(ScriptData::Boolean(flag->Get())) : kScriptMissingObjectError;
}

ErrorCode PutAltTextGenerationError(ScriptCall& call) {
    const auto flag = QueryGenerationError(call);
    if (!flag) return kScriptMissingObjectError;
    // The value is read before the sequence opens, so a value of the wrong type leaves no undo
    // step behind.
    const auto failed = call.NewValue(As::kBoolean);
    if (!failed) return call.Error();
    // The flag is set directly and not through a command, so the sequence must be open before the
    // change. It lasts until the function returns.
    CmdUtils::AutoUndoSequencePtr sequence;
    flag->Set(*failed);
    return kSuccess;
}

// Does not look for a target, so even a nil object gets this error and not one of its own.
ErrorCode Unsupported(ScriptCall&) { return kScriptUnsupportedError; }

// The one list of what scripts can reach. An option defined above stays out of reach until it has
// a row here, and the row pairs it with its property ID, which the option itself does not know.
constexpr PropertyRow kProperties[] = {
    Row<kAltTextSource>(p_AltTextSourceType),
    Row<kActualTextSource>(p_ActualTextSourceType),
    Row<kCustomAltText>(p_AltTextCustomText),
    Row<kCustomActualText>(p_ActualTextCustomText),
    Row<kAltTextMetadata>(p_AltTextMetadataProperty),
    Row<kActualTextMetadata>(p_ActualTextMetadataProperty),
    {p_AltTextGenerationError, GetAltTextGenerationError, PutAltTextGenerationError, kScriptMissingObjectError},
    Row<kTagType>(p_ApplyTagType),
    Row<kImageType>(p_ImageConversionType),
    Row<kImageResolution>(p_ImageResolution),
    Row<kJPEGEncoding>(p_JPEGOptionsFormat),
    Row<kJPEGQuality>(p_JPEGOptionsQuality),
    Row<kGIFPalette>(p_GIFOptionsPalette),
    Row<kGIFInterlaced>(p_GIFOptionsInterlaced),
    {p_PreserveAppearanceFromLayout, GetPreserveAppearance, PutPreserveAppearance},
    Row<kCustomLayout>(p_CustomLayout),
    Row<kCustomLayoutType>(p_CustomLayoutType),
    {p_CustomImageAlignment, GetCustomImageAlignment, PutCustomImageAlignment},
    Row<kImageAlignment>(p_ImageAlignment),
    Row<kImageSpaceBefore>(p_ImageSpaceBefore),
    Row<kImageSpaceAfter>(p_ImageSpaceAfter),
    {p_SpaceUnit, GetSpaceUnit, PutSpaceUnit},
    Row<kUseImagePageBreak>(p_UseImagePageBreak),
    Row<kImagePageBreak>(p_ImagePageBreak),
    Row<kCustomSizeType>(p_CustomSizeType),
    Row<kCustomSize>(p_CustomSize),
    Row<kEpubType>(p_EpubType),
    Row<kEpubARIARole>(p_EpubARIARole),
    Row<kEpubARIALabel>(p_EpubARIALabel),
    Row<kEpubARIALabelSource>(p_EpubARIALabelSourceType),
    // Taken, but not supported, whatever the target.
    {p_CodePISz, Unsupported, Unsupported},
    {p_CodeUoim, Unsupported, Unsupported},
    {p_CodeUeim, Unsupported, Unsupported},
    {p_CodeOcHe, Unsupported, Unsupported},
    {p_CodeOcWi, Unsupported, Unsupported},
    {p_CodeCHeT, Unsupported, Unsupported},
    {p_CodeCWiT, Unsupported, Unsupported},
    {p_CodeCIcv, Unsupported, Unsupported},
};

/// The text as the item's options say where it comes from; one that cannot be resolved is empty.
template <bool kAltText>
ErrorCode GetDescriptiveText(ScriptCall& call) {
    // A search is refused, as it has no item whose text could be worked out.
    const auto target = ExportOptionsTarget::Find(call, "HandleGetDescriptiveText", false);
    const auto utils = Utils<IExportOptionsUtils>();
    if (!target || !utils) return kFailure;
    VoString text;
    const UIDRef item = GetUIDRef(target->options);
    // The result is dropped on purpose: when no text can be resolved the script gets an empty
    // string and no error. Only the lack of a target or of the utilities is a failure.
    static_cast<void>(kAltText ? utils->GetAltText(item, text) : utils->GetActualText(item, text));
    return call.Answer(ScriptData::String(std::move(text)));
}

constexpr MethodRow kMethods[] = {
    {m_GetAltText, GetDescriptiveText<true>},
    {m_GetActualText, GetDescriptiveText<false>},
};

/// The export options of page items and object styles, and the criteria of the object search that are export options.
class ObjectExportOptionsScriptProvider final : public TableScriptProvider<PrefsScriptProvider> {
public:
    // The base is given both tables, which are constants of static storage and so outlive any
    // provider. The preference is then defined with the class and the property through which
    // scripts reach the options.
    explicit ObjectExportOptionsScriptProvider(IVoUnknown* boss) : TableScriptProvider(boss, kProperties, kMethods) {
        DefinePreference(c_ObjectExportOptions, p_ObjectExportOptions);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectExportOptionsScriptProvider, kObjectExportOptionsScriptProviderImpl);
