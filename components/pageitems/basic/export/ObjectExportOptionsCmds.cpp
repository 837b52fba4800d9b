/*
 * Defines the commands that change export options on the listed items. A constexpr row describes
 * each single-field command: setter, name, change ID, protocol and, where needed, a valid range
 * and an extra step. A template turns each row into its own command class, which reads the value
 * once, sets it on every item with export options, runs the extra step and broadcasts the change.
 * Metadata pairs have a template of their own, and one further command copies a whole set of
 * options.
 */
#include <type_traits>

#include "host/commands/Command.h"
#include "host/drawing/DrawingIDs.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/adornments/AdornmentIDs.h"
#include "pageitems/adornments/IPageItemAdornmentList.h"
#include "pageitems/basic/support/Broadcast.h"
#include "pageitems/export/IObjectExportOptions.h"

namespace {

// The commands that change stored export options: each gives one field of every listed item that has export options
// one value, read once from the command's data. The change ID and protocol of each are its own.

/// What the commands of an enumeration report, and its valid numbers. The value is stored all the same.
struct Range {
    // Both ends are valid numbers, and first must not be greater than last, since Read subtracts
    // them as the width of the range.
    int32_t first;
    int32_t last;
    const char* assertion;
};

// Shared by the alternative text and the actual text, which take the same sources. The nine names
// in the assertion match the numbers 0 to 8; a new source needs both the text and last changed.
constexpr Range kTextSources{
    0, 8,
    "sourceType == IObjectExportOptions::kCustom || sourceType == IObjectExportOptions::kXMPAltText || sourceType == "
    "IObjectExportOptions::kXMPExtendedDescription || sourceType == IObjectExportOptions::kXMPTitle || sourceType == "
    "IObjectExportOptions::kXMPDescription || sourceType == IObjectExportOptions::kXMPHeadline || sourceType == "
    "IObjectExportOptions::kXMPOther || sourceType == IObjectExportOptions::kXMLStructure || sourceType == "
    "IObjectExportOptions::kDecorativeImage"};
constexpr Range kTagTypes{0, 2,
                          "tagType == IObjectExportOptions::kFromStructure || tagType == "
                          "IObjectExportOptions::kArtifact || tagType == IObjectExportOptions::kBasedOnObject"};
// Starts at 1, so a 0 in the command's data is reported, unlike in the other ranges.
constexpr Range kImageTypes{1, 3,
                            "imageType == IXMLExportOptions::kImageJPEG || imageType == IXMLExportOptions::kImageGIF "
                            "|| imageType == IXMLExportOptions::kImagePNG"};
constexpr Range kJPEGEncodings{
    0, 1, "jpegEncoding == IXMLExportOptions::kJPEGBaseline || jpegEncoding == IXMLExportOptions::kJPEGProgressive"};
constexpr Range kJPEGQualities{
    0, 3,
    "jpegQuality == IXMLExportOptions::kJPEGLowQuality || jpegQuality == IXMLExportOptions::kJPEGMediumQuality || "
    "jpegQuality == IXMLExportOptions::kJPEGGoodQuality || jpegQuality == IXMLExportOptions::kJPEGMaxQuality"};
constexpr Range kGIFPalettes{
    0, 3,
    "paletteType == IXMLExportOptions::kAdaptivePalette || paletteType == IXMLExportOptions::kMacPalette || "
    "paletteType == IXMLExportOptions::kWebPalette || paletteType == IXMLExportOptions::kWinPalette"};
constexpr Range kAlignments{0, 2,
                            "alignment == IObjectExportOptions::kAlignLeft || alignment == "
                            "IObjectExportOptions::kAlignCenter || alignment == IObjectExportOptions::kAlignRight"};
constexpr Range kPageBreaks{0, 2,
                            "imagePageBreak == IObjectExportOptions::kBefore || imagePageBreak == "
                            "IObjectExportOptions::kAfter || imagePageBreak == IObjectExportOptions::kBeforeAndAfter"};
// Checks only the number. Choosing the custom source here does not require that a label has been
// set.
constexpr Range kLabelSources{
    0, 2,
    "epubARIALabelSourceType == IObjectExportOptions::kAutomaticARIALabel || epubARIALabelSourceType == "
    "IObjectExportOptions::kCustomARIALabel || epubARIALabelSourceType == IObjectExportOptions::kNoneARIALabel"};
/// Gives the item the adornment that marks a custom alternative text, unless it has it.
void EnsureCustomAltTextAdornment(const UIDRef& item) {
    // An item that gives no adornment list also goes on to the command below; only a list that
    // already has the adornment ends the function. The test covers every draw order, so the
    // adornment is not added a second time in another one.
    const auto adornments = Query<IPageItemAdornmentList>(item);
    if (adornments && adornments->HasAdornment(kGenerativeAltTextAdornmentBoss, AdornmentDrawOrder::kAll)) return;
    // A command of its own, run for this one item in the middle of the outer command's loop. The
    // class ID in its data says which adornment to add.
    NewCommand(kAddPageItemAdornmentCmdBoss, item).Set<IClassIDData>(kGenerativeAltTextAdornmentBoss).Process();
}

/// What a field does besides taking its value.
enum class Extra {
    kNone,
    kAdornWhenCustom,  ///< The alternative-text source: the adornment when it becomes custom.
    kAdornAlways,      ///< The custom alternative text.
    kExclusive,        ///< An image conversion: turning it on turns the other two off.
};

/// One member of the family: the setter of its field, and its row.
template <class Parameter>
struct Field {
    // Points into the interface, so a call through it is virtual and reaches whichever class
    // implements the options on the item.
    void (IObjectExportOptions::*set)(Parameter);
    const char* name;
    ClassID change;
    VoIID protocol;
    // Null means no check; Read looks at it only when the value is an enumeration.
    const Range* range = nullptr;
    Extra extra = Extra::kNone;
};

/// The data interface that carries a value: `IIntData` for every enumeration.
template <class Value>
struct DataOf {
    using Type = IIntData;
};
// The types with their own data interface need a specialisation, as the general case would look
// for an integer on the command's boss.
template <>
struct DataOf<bool> {
    using Type = IBoolData;
};
template <>
struct DataOf<VoReal> {
    using Type = IRealData;
};
template <>
struct DataOf<VoString> {
    using Type = IStringData;
};

/// Turning on one of the three image conversions turns the other two off.
void SwitchOffOtherConversions(IObjectExportOptions& options, void (IObjectExportOptions::*on)(bool)) {
    // Plain setter calls on the same item, not further commands. The three conversion rows share
    // one change ID and one protocol, so the single broadcast of the running command stands for
    // all three switches.
    if (on != &IObjectExportOptions::SetCustomConv) options.SetCustomConv(false);
    if (on != &IObjectExportOptions::SetUseOriginalImage) options.SetUseOriginalImage(false);
    if (on != &IObjectExportOptions::SetCustomContentConv) options.SetCustomContentConv(false);
}

// The row is a template argument by reference, so it must have static storage, as the
// namespace-level constants below do. Each row gives a separate class, and the choices that depend
// on it can be made while compiling.
template <class Parameter, const Field<Parameter>& kField>
class SetExportOptionCmd final : public Command {
public:
    using Command::Command;

private:
    using Value = std::remove_cvref_t<Parameter>;

    void Do() override {
        // Read before the loop, so every item gets the same value, and a number out of range is
        // reported once per command, not once per item.
        const Value value = Read();
        for (const auto& options : ItemsWith<IObjectExportOptions>()) {
            ((*options).*kField.set)(value);
            // Runs after the setter, item by item, so the extra step finds the new value in place.
            After(*options, value);
        }
    }

    // One broadcast for the whole command, however many items it changed.
    void DoNotify() override { Broadcast(*this, kField.change, kField.protocol); }
    VoString CreateName() const override { return kField.name; }

    Value Read() const {
        // The type of the value picks the data interface: a TextSource is fetched as IIntData, a
        // VoReal as IRealData.
        const auto& stored = Data<typename DataOf<Value>::Type>().Get();
        if constexpr (std::is_enum_v<Value>) {
            if (const Range* range = kField.range) {
                // Compared as unsigned, so that negative numbers fail too.
                const auto offset = static_cast<uint32_t>(stored) - static_cast<uint32_t>(range->first);
                // For the range 1 to 3, a stored 3 gives offset 2 and passes, while 0 wraps round
                // to 4294967295 and fails the test against 2. The result of Verify is not used, so
                // the command goes on either way.
                Verify(offset <= static_cast<uint32_t>(range->last - range->first), range->assertion);
            }
            return static_cast<Value>(stored);
        } else {
            return stored;
        }
    }

    // The switch has no default, so a new Extra needs its own case here.
    void After(IObjectExportOptions& options, const Value& value) const {
        switch (kField.extra) {
            case Extra::kNone: return;
            case Extra::kAdornWhenCustom:
                // The test is made while compiling, because this body is built for every value
                // type, and comparing a bool or a string with a TextSource would not compile.
                if constexpr (std::is_same_v<Value, TextSource>) {
                    // Only a change to custom has an effect. Another source leaves an adornment
                    // that is already there.
                    if (value == TextSource::kCustom) EnsureCustomAltTextAdornment(GetUIDRef(&options));
                }
                return;
            // Does not look at the text or at the current source, so an empty text adds the
            // adornment too.
            case Extra::kAdornAlways: EnsureCustomAltTextAdornment(GetUIDRef(&options)); return;
            case Extra::kExclusive:
                // SwitchOffOtherConversions takes a setter for a bool, so the call may be compiled
                // only for rows of that type.
                if constexpr (std::is_same_v<Value, bool>) {
                    // Turning a conversion off leaves the other two as they are; all three may be
                    // off at once.
                    if (value) SwitchOffOtherConversions(options, kField.set);
                }
                return;
        }
    }
};

/// The two strings of a metadata pair: the XMP namespace and the property.
struct MetadataField {
    // The setter takes two strings at once, which the single-parameter Field cannot describe.
    void (IObjectExportOptions::*set)(const VoString&, const VoString&);
    const char* name;
    ClassID change;
    VoIID protocol;
};

// Has no range and no extra step: strings are passed on as they are, and a metadata source brings
// no adornment.
template <const MetadataField& kField>
class SetMetadataExportOptionCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        // The command's boss carries two string interfaces of the same type, so each is asked for
        // by its own ID. Swapping the IDs would compile and store the pair the wrong way round.
        const VoString nameSpace = Data<IStringData>(IID_IMETADATAFIRSTSTRINGDATA).Get();
        const VoString property = Data<IStringData>(IID_IMETADATASECONDSTRINGDATA).Get();
        // Sets both halves in one call for each item.
        for (const auto& options : ItemsWith<IObjectExportOptions>()) ((*options).*kField.set)(nameSpace, property);
    }

    void DoNotify() override { Broadcast(*this, kField.change, kField.protocol); }
    VoString CreateName() const override { return kField.name; }
};

/// Gives every item a copy of the options on the command's own boss.
class SetObjectExportOptionsCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        // The options to copy sit on the command itself, so the caller fills them in there before
        // the command runs.
        const auto* source = Sibling<IObjectExportOptions>();
        // Without a source the command reports it and changes no item.
        if (!Verify(source, "iCmdObjectExportOptions")) return;
        // CopyFrom calls the setters directly, without the extra steps of the single commands: a
        // copied custom alternative text does not bring the adornment. The exclusive conversions
        // still hold, because the getters of the source give effective values.
        for (const auto& options : ItemsWith<IObjectExportOptions>()) options->CopyFrom(source);
    }

    // One change for the whole record, under the protocol of the options interface, not one for
    // each field that was copied.
    void DoNotify() override { Broadcast(*this, kSetObjectExportOptionsCmdBoss, IID_IOBJECTEXPORTOPTIONS); }
    VoString CreateName() const override { return "Set Object Export Options"; }
};

using O = IObjectExportOptions;

// The rows of the family. Four change IDs are not the command's class, as documents and listeners expect.
constexpr Field<TextSource> kAltTextSource{&O::SetAltTextSource,
                                           "Set Alt Text Source Export Option",
                                           kSetAltTextSourceExportOptionCmdBoss,
                                           IID_IALTTEXTSOURCE_CHANGE,
                                           &kTextSources,
                                           Extra::kAdornWhenCustom};
// The null range is there only to reach the last member of the row. Setting the text does not
// change the source; that takes the command for the source.
constexpr Field<const VoString&> kCustomAltText{&O::SetCustomAltText,
                                                "Set Custom Alt Text Export Option",
                                                kSetCustomAltTextExportOptionCmdBoss,
                                                IID_ICUSTOMALTTEXT_CHANGE,
                                                nullptr,
                                                Extra::kAdornAlways};
// Two strings, so this row belongs to the metadata template and its data comes from the two string
// interfaces.
constexpr MetadataField kAltTextMetadata{&O::SetAltTextMetadata, "Set Alt Text Metadata Export Option",
                                         kSetAltTextMetadataExportOptionCmdBoss, IID_IALTTEXTMETADATA_CHANGE};
// The same range as the alternative text, but no extra step: a custom actual text does not call
// for the adornment.
constexpr Field<TextSource> kActualTextSource{&O::SetActualTextSource, "Set Actual Text Source Export Option",
                                              kSetActualTextSourceExportOptionCmdBoss, IID_IACTUALTEXTSOURCE_CHANGE,
                                              &kTextSources};
// Leaves range and extra at their defaults, so the text is stored and nothing else happens.
constexpr Field<const VoString&> kCustomActualText{&O::SetCustomActualText, "Set Custom Actual Text Export Option",
                                                   kSetCustomActualTextExportOptionCmdBoss,
                                                   IID_ICUSTOMACTUALTEXT_CHANGE};
constexpr MetadataField kActualTextMetadata{&O::SetActualTextMetadata, "Set Actual Text Metadata Export Option",
                                            kSetActualTextMetadataExportOptionCmdBoss, IID_IACTUALTEXTMETADATA_CHANGE};
// A number outside 0 to 2 is reported, then cast and stored.
constexpr Field<TagType> kTagType{&O::SetTagType, "Set Tag Type Export Option", kSetTagTypeExportOptionCmdBoss,
                                  IID_ITAGTYPE_CHANGE, &kTagTypes};
// Shares its change ID and protocol with kUseOriginalImage and kCustomContentConv, so a listener
// learns that the conversion changed, but not which switch was set. With the original image on,
// setting this to true leaves only the custom conversion on.
constexpr Field<bool> kCustomConv{&O::SetCustomConv,
                                  "Set Custom Conversion Export Option",
                                  kImageConversionChange,
                                  IID_IIMAGECONVERSION_CHANGE,
                                  nullptr,
                                  Extra::kExclusive};
// Picks the image format only; it does not turn the custom conversion on.
constexpr Field<ImageType> kImageType{&O::SetImageType, "Set Image Type Export Option",
                                      kSetImageTypeExportOptionCmdBoss, IID_IIMAGETYPE_CHANGE, &kImageTypes};
// A real number has no range here, so any resolution in the command's data is stored without a
// report.
constexpr Field<VoReal> kImageResolution{&O::SetImageResolution, "Set Image Resolution Export Option",
                                         kSetImageResolutionExportOptionCmdBoss, IID_IIMAGERESOLUTION_CHANGE};
constexpr Field<JPEGEncoding> kJPEGEncoding{&O::SetJPEGEncoding, "Set JPEG Encoding Export Option",
                                            kSetJPEGEncodingExportOptionCmdBoss, IID_IJPEGENCODING_CHANGE,
                                            &kJPEGEncodings};
// Four levels, 0 to 3, and independent of the image type: the quality can be set while the type is
// GIF or PNG.
constexpr Field<JPEGQuality> kJPEGQuality{&O::SetJPEGQuality, "Set JPEG Quality Export Option",
                                          kSetJPEGQualityExportOptionCmdBoss, IID_IJPEGQUALITY_CHANGE, &kJPEGQualities};
constexpr Field<GIFPalette> kGIFPalette{&O::SetGIFPaletteType, "Set GIF Palette Type Export Option",
                                        kSetGIFPaletteTypeExportOptionCmdBoss, IID_IGIFPALETTETYPE_CHANGE,
                                        &kGIFPalettes};
constexpr Field<bool> kGIFInterlaced{&O::SetGIFInterlaced, "Set GIF Interlaced Export Option",
                                     kSetGIFInterlacedExportOptionCmdBoss, IID_IGIFINTERLACED_CHANGE};
// Uses the same protocol as kCustomLayoutType; the change ID tells the two apart.
constexpr Field<bool> kCustomLayout{&O::SetCustomLayout, "Set Custom Layout Export Option", kCustomLayoutChange,
                                    IID_ICUSTOMLAYOUT_CHANGE};
// Stored whether or not the custom layout is on, since no extra step ties the two together.
constexpr Field<ImageAlignment> kImageAlignment{&O::SetImageAlignment, "Set Image Alignment Export Option",
                                                kSetImageAlignmentExportOptionCmdBoss, IID_IIMAGEALIGNMENT_CHANGE,
                                                &kAlignments};
// Space before and space after are separate commands, so changing both takes two commands and
// gives two broadcasts.
constexpr Field<VoReal> kImageSpaceBefore{&O::SetImageSpaceBefore, "Set Image Space Before Export Option",
                                          kSetImageSpaceBeforeExportOptionCmdBoss, IID_IIMAGESPACEBEFORE_CHANGE};
constexpr Field<VoReal> kImageSpaceAfter{&O::SetImageSpaceAfter, "Set Image Space After Export Option",
                                         kSetImageSpaceAfterExportOptionCmdBoss, IID_IIMAGESPACEAFTER_CHANGE};
// The switch and the position of the break are separate fields; turning the switch off keeps the
// position for later.
constexpr Field<bool> kUseImagePageBreak{&O::SetUseImagePageBreak, "Set Use Image Page Break Export Option",
                                         kSetUseImagePageBreakExportOptionCmdBoss, IID_IUSEIMAGEPAGEBREAK_CHANGE};
constexpr Field<ImagePageBreak> kImagePageBreak{&O::SetImagePageBreak, "Set Image Page Break Export Option",
                                                kSetImagePageBreakExportOptionCmdBoss, IID_IIMAGEPAGEBREAK_CHANGE,
                                                &kPageBreaks};
// An enumeration without a range: the number is cast and stored with no report.
constexpr Field<CustomLayoutType> kCustomLayoutType{&O::SetCustomLayoutType, "Set Custom Layout Type Export Option",
                                                    kCustomLayoutTypeChange, IID_ICUSTOMLAYOUT_CHANGE};
// The setter passes the value on to the second record, but the command finds its items by the
// first record's interface like the rest.
constexpr Field<bool> kUseOriginalImage{&O::SetUseOriginalImage,
                                        "Set Use original Image Export Option",
                                        kImageConversionChange,
                                        IID_IIMAGECONVERSION_CHANGE,
                                        nullptr,
                                        Extra::kExclusive};
// The command does not check the list. A caller that wants only known terms has to validate the
// text first, for instance with ValidateEpubTypes.
constexpr Field<const VoString&> kEpubType{&O::SetEpubType, "Set Epub Type Export Option",
                                           kSetEpubTypeExportOptionCmdBoss, IID_IEPUBTYPE_CHANGE};
// Has no range either, so any number reaches the second record.
constexpr Field<CustomSizeType> kCustomSizeType{&O::SetCustomSizeType, "Set Custom Size Type Export Option",
                                                kCustomSizeTypeChange, IID_ICUSTOMSIZETYPE_CHANGE};
// Stores the size as one text, number and unit together, without parsing it. The size type stays
// as it was.
constexpr Field<const VoString&> kEditBoxCustomSize{&O::SetEditBoxCustomSize, "Set Custom Size EditBox Export Option",
                                                    kSetEditBoxCustomSizeExportOptionCmdBoss,
                                                    IID_IEDITBOXCUSTOMSIZE_CHANGE};
// The third exclusive switch. Turning it on clears the other two, which it needs to take effect,
// since the getter gives false while either of them is on.
constexpr Field<bool> kCustomContentConv{&O::SetCustomContentConv,
                                         "Set Custom Content Conversion Export Option",
                                         kImageConversionChange,
                                         IID_IIMAGECONVERSION_CHANGE,
                                         nullptr,
                                         Extra::kExclusive};
// The setter strips white space, so an item may end up with a shorter role than the one in the
// command's data.
constexpr Field<const VoString&> kEpubARIARole{&O::SetEpubARIARole, "Set EPUB ARIA Role Export Option",
                                               kSetEpubARIARoleExportOptionCmdBoss, IID_IEPUBARIAROLE_CHANGE};
// The parameter is a plain VoString because the type of the member pointer has to match the setter
// exactly, and this setter takes its text by value. The value read is const, so each item gets its
// own copy.
constexpr Field<VoString> kEpubARIALabel{&O::SetEpubARIALabel, "Set EPUB ARIA Label Export Option",
                                         kSetEpubARIALabelExportOptionCmdBoss, IID_IEPUBARIALABEL_CHANGE};
// Sets only the source. A label stored earlier stays when the source changes to automatic or none.
constexpr Field<ARIALabelSource> kEpubARIALabelSource{
    &O::SetEpubARIALabelSourceType, "Set EPUB ARIA Label Source Type Export Option",
    kSetEpubARIALabelSourceTypeExportOptionCmdBoss, IID_IEPUBARIALABELSOURCETYPE_CHANGE, &kLabelSources};

using SetAltTextSourceExportOptionCmd = SetExportOptionCmd<TextSource, kAltTextSource>;
using SetCustomAltTextExportOptionCmd = SetExportOptionCmd<const VoString&, kCustomAltText>;
using SetAltTextMetadataExportOptionCmd = SetMetadataExportOptionCmd<kAltTextMetadata>;
using SetActualTextSourceExportOptionCmd = SetExportOptionCmd<TextSource, kActualTextSource>;
using SetCustomActualTextExportOptionCmd = SetExportOptionCmd<const VoString&, kCustomActualText>;
using SetActualTextMetadataExportOptionCmd = SetMetadataExportOptionCmd<kActualTextMetadata>;
using SetTagTypeExportOptionCmd = SetExportOptionCmd<TagType, kTagType>;
using SetCustomConvExportOptionCmd = SetExportOptionCmd<bool, kCustomConv>;
using SetImageTypeExportOptionCmd = SetExportOptionCmd<ImageType, kImageType>;
using SetImageResolutionExportOptionCmd = SetExportOptionCmd<VoReal, kImageResolution>;
using SetJPEGEncodingExportOptionCmd = SetExportOptionCmd<JPEGEncoding, kJPEGEncoding>;
using SetJPEGQualityExportOptionCmd = SetExportOptionCmd<JPEGQuality, kJPEGQuality>;
using SetGIFPaletteTypeExportOptionCmd = SetExportOptionCmd<GIFPalette, kGIFPalette>;
using SetGIFInterlacedExportOptionCmd = SetExportOptionCmd<bool, kGIFInterlaced>;
using SetCustomLayoutExportOptionCmd = SetExportOptionCmd<bool, kCustomLayout>;
using SetImageAlignmentExportOptionCmd = SetExportOptionCmd<ImageAlignment, kImageAlignment>;
using SetImageSpaceBeforeExportOptionCmd = SetExportOptionCmd<VoReal, kImageSpaceBefore>;
using SetImageSpaceAfterExportOptionCmd = SetExportOptionCmd<VoReal, kImageSpaceAfter>;
using SetUseImagePageBreakExportOptionCmd = SetExportOptionCmd<bool, kUseImagePageBreak>;
using SetImagePageBreakExportOptionCmd = SetExportOptionCmd<ImagePageBreak, kImagePageBreak>;
using SetCustomLayoutTypeExportOptiomCmd = SetExportOptionCmd<CustomLayoutType, kCustomLayoutType>;
using SetUseOriginalImageOptionCmd = SetExportOptionCmd<bool, kUseOriginalImage>;
using SetEpubTypeExportOptionCmd = SetExportOptionCmd<const VoString&, kEpubType>;
using SetCustomSizeTypeExportOptiomCmd = SetExportOptionCmd<CustomSizeType, kCustomSizeType>;
using SetEditBoxCustomSizeExportOptionCmd = SetExportOptionCmd<const VoString&, kEditBoxCustomSize>;
using SetCustomContentConvOptionCmd = SetExportOptionCmd<bool, kCustomContentConv>;
using SetEpubARIARoleExportOptionCmd = SetExportOptionCmd<const VoString&, kEpubARIARole>;
using SetEpubARIALabelExportOptionCmd = SetExportOptionCmd<VoString, kEpubARIALabel>;
using SetEpubARIALabelSourceTypeExportOptionCmd = SetExportOptionCmd<ARIALabelSource, kEpubARIALabelSource>;

}  // namespace

// Each command is registered under its alias, as a template argument list written here would be
// split at its comma into separate macro arguments. A new row needs an alias and a line in this
// list.
DEFINE_IMPLEMENTATION(SetAltTextSourceExportOptionCmd, kSetAltTextSourceExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetCustomAltTextExportOptionCmd, kSetCustomAltTextExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetAltTextMetadataExportOptionCmd, kSetAltTextMetadataExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetActualTextSourceExportOptionCmd, kSetActualTextSourceExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetCustomActualTextExportOptionCmd, kSetCustomActualTextExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetActualTextMetadataExportOptionCmd, kSetActualTextMetadataExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetTagTypeExportOptionCmd, kSetTagTypeExportOptionCmdImpl);
// This command, SetUseOriginalImageOptionCmd and SetCustomContentConvOptionCmd form the exclusive
// group; a fourth conversion would also have to be added to SwitchOffOtherConversions.
DEFINE_IMPLEMENTATION(SetCustomConvExportOptionCmd, kSetCustomConvExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetImageTypeExportOptionCmd, kSetImageTypeExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetImageResolutionExportOptionCmd, kSetImageResolutionExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetJPEGEncodingExportOptionCmd, kSetJPEGEncodingExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetJPEGQualityExportOptionCmd, kSetJPEGQualityExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetGIFPaletteTypeExportOptionCmd, kSetGIFPaletteTypeExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetGIFInterlacedExportOptionCmd, kSetGIFInterlacedExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetCustomLayoutExportOptionCmd, kSetCustomLayoutExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetImageAlignmentExportOptionCmd, kSetImageAlignmentExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetImageSpaceBeforeExportOptionCmd, kSetImageSpaceBeforeExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetImageSpaceAfterExportOptionCmd, kSetImageSpaceAfterExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetUseImagePageBreakExportOptionCmd, kSetUseImagePageBreakExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetImagePageBreakExportOptionCmd, kSetImagePageBreakExportOptionCmdImpl);
// The alias and the implementation ID are both spelled with Optiom, as for the custom size type
// below, so a search for the usual spelling misses them.
DEFINE_IMPLEMENTATION(SetCustomLayoutTypeExportOptiomCmd, kSetCustomLayoutTypeExportOptiomCmdImpl);
// The one command in this list that is a class of its own and not made from a row.
DEFINE_IMPLEMENTATION(SetObjectExportOptionsCmd, kSetObjectExportOptionsCmdImpl);
DEFINE_IMPLEMENTATION(SetUseOriginalImageOptionCmd, kSetUseOriginalImageOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetEpubTypeExportOptionCmd, kSetEpubTypeExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetCustomSizeTypeExportOptiomCmd, kSetCustomSizeTypeExportOptiomCmdImpl);
DEFINE_IMPLEMENTATION(SetEditBoxCustomSizeExportOptionCmd, kSetEditBoxCustomSizeExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetCustomContentConvOptionCmd, kSetCustomContentConvOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetEpubARIARoleExportOptionCmd, kSetEpubARIARoleExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetEpubARIALabelExportOptionCmd, kSetEpubARIALabelExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetEpubARIALabelSourceTypeExportOptionCmd, kSetEpubARIALabelSourceTypeExportOptionCmdImpl);
