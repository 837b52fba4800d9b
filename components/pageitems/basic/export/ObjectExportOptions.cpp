/*
 * Keeps the export options of one item and gives a single interface to all of them. Most fields
 * live here; the original image, custom size, content conversion and ARIA label are passed on to
 * two sibling records on the same boss. Setters go through Store, while ReadWrite moves the
 * members directly and in a fixed order. CopyFrom works through the public getters and setters, so
 * it also covers the fields the siblings keep.
 */
#include "host/objectmodel/CVoUnknown.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/export/IObjectExportOptions.h"

namespace {

/// The fields of the first version, in a fixed stream; it passes the later fields to its siblings on the boss.
class ObjectExportOptions final : public CVoUnknown<IObjectExportOptions> {
public:
    using CVoUnknown::CVoUnknown;

    // The setters here take any value without checking it. The commands compare enumerations with
    // their valid range, but they store the value whatever the outcome.
    void SetAltTextSource(TextSource source) override { Store(altTextSource_, source); }
    TextSource GetAltTextSource() const override { return altTextSource_; }
    void SetCustomAltText(const VoString& text) override { Store(customAltText_, text); }
    VoString GetCustomAltText() const override { return customAltText_; }
    // Namespace and property are stored one after the other, as two separate Store calls.
    void SetAltTextMetadata(const VoString& nameSpace, const VoString& property) override {
        StorePair(altTextMetadata_, nameSpace, property);
    }
    XMPPropertyName GetAltTextMetadata() const override { return altTextMetadata_; }

    void SetActualTextSource(TextSource source) override { Store(actualTextSource_, source); }
    TextSource GetActualTextSource() const override { return actualTextSource_; }
    void SetCustomActualText(const VoString& text) override { Store(customActualText_, text); }
    VoString GetCustomActualText() const override { return customActualText_; }
    void SetActualTextMetadata(const VoString& nameSpace, const VoString& property) override {
        StorePair(actualTextMetadata_, nameSpace, property);
    }
    XMPPropertyName GetActualTextMetadata() const override { return actualTextMetadata_; }

    void SetTagType(TagType type) override { Store(tagType_, type); }
    TagType GetTagType() const override { return tagType_; }

    // Sets this switch alone. Turning off the other two image conversions is the work of the
    // commands; until that happens, the sibling's getters hide the other two while this one is on.
    void SetCustomConv(bool on) override { Store(customConv_, on); }
    bool GetCustomConv() const override { return customConv_; }
    void SetImageType(ImageType type) override { Store(imageType_, type); }
    ImageType GetImageType() const override { return imageType_; }
    void SetImageResolution(VoReal resolution) override { Store(imageResolution_, resolution); }
    VoReal GetImageResolution() const override { return imageResolution_; }
    void SetJPEGEncoding(JPEGEncoding encoding) override { Store(jpegEncoding_, encoding); }
    JPEGEncoding GetJPEGEncoding() const override { return jpegEncoding_; }
    void SetJPEGQuality(JPEGQuality quality) override { Store(jpegQuality_, quality); }
    JPEGQuality GetJPEGQuality() const override { return jpegQuality_; }
    void SetGIFPaletteType(GIFPalette palette) override { Store(gifPalette_, palette); }
    GIFPalette GetGIFPaletteType() const override { return gifPalette_; }
    void SetGIFInterlaced(bool interlaced) override { Store(gifInterlaced_, interlaced); }
    bool GetGIFInterlaced() const override { return gifInterlaced_; }

    void SetCustomLayout(bool on) override { Store(customLayout_, on); }
    bool GetCustomLayout() const override { return customLayout_; }
    void SetCustomLayoutType(CustomLayoutType type) override { Store(customLayoutType_, type); }
    CustomLayoutType GetCustomLayoutType() const override { return customLayoutType_; }
    void SetImageAlignment(ImageAlignment alignment) override { Store(imageAlignment_, alignment); }
    ImageAlignment GetImageAlignment() const override { return imageAlignment_; }
    void SetImageSpaceBefore(VoReal space) override { Store(imageSpaceBefore_, space); }
    VoReal GetImageSpaceBefore() const override { return imageSpaceBefore_; }
    void SetImageSpaceAfter(VoReal space) override { Store(imageSpaceAfter_, space); }
    VoReal GetImageSpaceAfter() const override { return imageSpaceAfter_; }
    void SetUseImagePageBreak(bool on) override { Store(useImagePageBreak_, on); }
    bool GetUseImagePageBreak() const override { return useImagePageBreak_; }
    void SetImagePageBreak(ImagePageBreak pageBreak) override { Store(imagePageBreak_, pageBreak); }
    ImagePageBreak GetImagePageBreak() const override { return imagePageBreak_; }

    void CopyFrom(const IObjectExportOptions* source) override;

    // The sibling answers with the effective value, which is false while customConv_ is on. To
    // find that out it calls GetCustomConv on this object, which only returns a member, so the
    // calls do not circle.
    bool GetUseOriginalImage() const override { return Second().GetUseOriginalImage(); }
    void SetUseOriginalImage(bool on) override { Second().SetUseOriginalImage(on); }

    // Keeps the list as given; checking it against the known terms is a separate step that this
    // setter does not take.
    void SetEpubType(const VoString& types) override { Store(epubType_, types); }
    VoString GetEpubType() const override { return epubType_; }
    // The only text setter here that changes its input. It strips a copy, since the argument is
    // const, so GetEpubARIARole can return a different string from the one that was set.
    void SetEpubARIARole(const VoString& role) override {
        VoString stripped = role;
        Store(epubARIARole_, stripped.StripWhiteSpace(VoString::Strip::kAll));
    }
    VoString GetEpubARIARole() const override { return epubARIARole_; }
    void SetEpubStringA(const VoString& text) override { Store(epubStringA_, text); }
    VoString GetEpubStringA() const override { return epubStringA_; }
    void SetEpubStringB(const VoString& text) override { Store(epubStringB_, text); }
    VoString GetEpubStringB() const override { return epubStringB_; }
    int32_t GetEpubIntA() const override { return epubIntA_; }
    int32_t GetEpubIntB() const override { return epubIntB_; }
    void SetEpubIntA(int32_t value) override { Store(epubIntA_, value); }
    void SetEpubIntB(int32_t value) override { Store(epubIntB_, value); }

    // The size text and its type live in the second record, so they are not part of this class's
    // own stream.
    void SetEditBoxCustomSize(const VoString& size) override { Second().SetCustomSizeValue(size); }
    VoString GetEditBoxCustomSize() const override { return Second().GetCustomSizeValue(); }
    CustomSizeType GetCustomSizeType() const override { return Second().GetCustomSizeType(); }
    void SetCustomSizeType(CustomSizeType type) override { Second().SetCustomSizeType(type); }
    // Also an effective value: true only while both the custom conversion and the original image
    // are off.
    bool GetCustomContentConv() const override { return Second().GetCustomContentConversion(); }
    void SetCustomContentConv(bool on) override { Second().SetCustomContentConversion(on); }

    void SetEpubARIALabelSourceType(ARIALabelSource source) override { Third().SetEpubARIALabelSourceType(source); }
    ARIALabelSource GetEpubARIALabelSourceType() const override { return Third().GetEpubARIALabelSourceType(); }
    // The label arrives by value, so it can be moved on to the third record.
    void SetEpubARIALabel(VoString label) override { Third().SetEpubARIALabel(std::move(label)); }
    VoString GetEpubARIALabel() const override { return Third().GetEpubARIALabel(); }

    void ReadWrite(IVoStream& stream);

private:
    // Every boss that carries this record carries both siblings.
    IObjectExportOptions_2& Second() const { return *Sibling<IObjectExportOptions_2>(); }
    // Const, yet it returns a mutable reference, so that the getters and the setters above can
    // share it. The same holds for Second.
    IObjectExportOptions_3& Third() const { return *Sibling<IObjectExportOptions_3>(); }

    // Takes the pair by reference so that the alternative text and the actual text can share it.
    void StorePair(XMPPropertyName& pair, const VoString& nameSpace, const VoString& property) {
        Store(pair.nameSpace, nameSpace);
        Store(pair.property, property);
    }

    // These initial values hold until a setter, a copy or a read replaces them. The order of the
    // members does not matter for the stored data; ReadWrite alone sets that order.
    TextSource altTextSource_ = TextSource::kXMLStructure;
    VoString customAltText_;
    XMPPropertyName altTextMetadata_;
    TextSource actualTextSource_ = TextSource::kXMLStructure;
    VoString customActualText_;
    XMPPropertyName actualTextMetadata_;
    TagType tagType_ = TagType::kFromStructure;
    bool customConv_ = false;
    ImageType imageType_ = ImageType::kImageJPEG;
    VoReal imageResolution_ = 300;
    JPEGEncoding jpegEncoding_ = JPEGEncoding::kJPEGBaseline;
    JPEGQuality jpegQuality_ = JPEGQuality::kJPEGGoodQuality;
    GIFPalette gifPalette_ = GIFPalette::kAdaptivePalette;
    bool gifInterlaced_ = true;
    bool customLayout_ = false;
    ImageAlignment imageAlignment_ = ImageAlignment::kAlignLeft;
    VoReal imageSpaceBefore_ = 0;
    VoReal imageSpaceAfter_ = 0;
    bool useImagePageBreak_ = false;
    ImagePageBreak imagePageBreak_ = ImagePageBreak::kBefore;
    // Declared apart from customLayout_, and stored apart from it as well. The type can be set
    // while the custom layout is off, since neither setter looks at the other field.
    CustomLayoutType customLayoutType_ = CustomLayoutType::kAlignmentAndSpacing;
    VoString epubType_;
    VoString epubARIARole_;
    // Both numbers start at 1, not 0, so an untouched record writes 1 for each.
    int32_t epubIntA_ = 1;
    int32_t epubIntB_ = 1;
    VoString epubStringA_;
    VoString epubStringB_;
};

// A null source leaves this object unchanged. The source is read only through its interface, so it
// may sit on another kind of boss, such as that of a command. A new field has to be added here as
// well as to ReadWrite, or copies will keep the old value of the target.
void ObjectExportOptions::CopyFrom(const IObjectExportOptions* source) {
    if (!source) return;
    SetAltTextSource(source->GetAltTextSource());
    SetCustomAltText(source->GetCustomAltText());
    // The getter returns the pair by value; the local copy lets both halves come from one call.
    const XMPPropertyName altTextMetadata = source->GetAltTextMetadata();
    SetAltTextMetadata(altTextMetadata.nameSpace, altTextMetadata.property);
    SetActualTextSource(source->GetActualTextSource());
    SetCustomActualText(source->GetCustomActualText());
    const XMPPropertyName actualTextMetadata = source->GetActualTextMetadata();
    SetActualTextMetadata(actualTextMetadata.nameSpace, actualTextMetadata.property);
    SetTagType(source->GetTagType());
    SetCustomConv(source->GetCustomConv());
    // Reads the effective value, not the stored switch. If the source has both the custom
    // conversion and the original image on, the getter gives false, and the target stores false.
    // Turning the custom conversion off later brings the original image back on the source, but
    // not on the copy.
    SetUseOriginalImage(source->GetUseOriginalImage());
    // Effective too, so at most one of the three conversions is on in the target after the copy
    // when the source is of this class.
    SetCustomContentConv(source->GetCustomContentConv());
    SetImageType(source->GetImageType());
    SetImageResolution(source->GetImageResolution());
    SetJPEGEncoding(source->GetJPEGEncoding());
    SetJPEGQuality(source->GetJPEGQuality());
    SetGIFPaletteType(source->GetGIFPaletteType());
    SetGIFInterlaced(source->GetGIFInterlaced());
    SetCustomLayout(source->GetCustomLayout());
    SetImageAlignment(source->GetImageAlignment());
    SetImageSpaceBefore(source->GetImageSpaceBefore());
    SetImageSpaceAfter(source->GetImageSpaceAfter());
    SetUseImagePageBreak(source->GetUseImagePageBreak());
    SetImagePageBreak(source->GetImagePageBreak());
    SetCustomLayoutType(source->GetCustomLayoutType());
    SetEpubType(source->GetEpubType());
    SetEpubStringB(source->GetEpubStringB());
    SetEpubIntA(source->GetEpubIntA());
    SetEpubStringA(source->GetEpubStringA());
    SetEpubIntB(source->GetEpubIntB());
    // From here on, all but the role end up in the sibling records of the target.
    SetEditBoxCustomSize(source->GetEditBoxCustomSize());
    SetCustomSizeType(source->GetCustomSizeType());
    // Passes through the stripping setter again, which also cleans a role that came from a source
    // that does not strip.
    SetEpubARIARole(source->GetEpubARIARole());
    SetEpubARIALabel(source->GetEpubARIALabel());
    SetEpubARIALabelSourceType(source->GetEpubARIALabelSourceType());
}

// One body serves reading and writing, so the two cannot drift apart. The data carries no keys,
// and nothing here tests a version: the order and width of the fields are the format. Adding,
// removing or moving a line would shift everything after it in documents already stored, which is
// why later fields go to the keyed siblings.
void ObjectExportOptions::ReadWrite(IVoStream& stream) {
    // Enumerations travel as 32-bit numbers whatever their size in memory. A number that was read
    // is not compared with the valid range.
    stream.XferAs<int32_t>(altTextSource_);
    customAltText_.ReadWrite(stream);
    altTextMetadata_.nameSpace.ReadWrite(stream);
    altTextMetadata_.property.ReadWrite(stream);
    stream.XferAs<int32_t>(actualTextSource_);
    customActualText_.ReadWrite(stream);
    actualTextMetadata_.nameSpace.ReadWrite(stream);
    actualTextMetadata_.property.ReadWrite(stream);
    stream.XferAs<int32_t>(tagType_);
    stream.XferBool(customConv_);
    // Resolution before type: the stored order.
    stream.XferReal(imageResolution_);
    stream.XferAs<int32_t>(imageType_);
    stream.XferAs<int32_t>(jpegEncoding_);
    stream.XferAs<int32_t>(jpegQuality_);
    stream.XferAs<int32_t>(gifPalette_);
    stream.XferBool(gifInterlaced_);
    // The switch is stored here, but its layout type comes only after the alignment, spacing and
    // page break fields.
    stream.XferBool(customLayout_);
    stream.XferAs<int32_t>(imageAlignment_);
    stream.XferReal(imageSpaceBefore_);
    stream.XferReal(imageSpaceAfter_);
    stream.XferBool(useImagePageBreak_);
    stream.XferAs<int32_t>(imagePageBreak_);
    stream.XferAs<int32_t>(customLayoutType_);
    epubType_.ReadWrite(stream);
    // Both numbers come before the two strings, unlike in the order of the members.
    stream.XferInt32(epubIntA_);
    stream.XferInt32(epubIntB_);
    // String B before string A: the stored order.
    epubStringB_.ReadWrite(stream);
    epubStringA_.ReadWrite(stream);
    // A read fills the member directly, so a stored role is not stripped as it would be by
    // SetEpubARIARole.
    epubARIARole_.ReadWrite(stream);
}

}  // namespace

DEFINE_IMPLEMENTATION(ObjectExportOptions, kObjectExportOptionsImpl);
