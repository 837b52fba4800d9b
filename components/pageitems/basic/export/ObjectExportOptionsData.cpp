#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/export/Gathered.h"
#include "pageitems/export/IObjectExportOptionsData.h"

namespace {

VoString Stripped(VoString text, VoString::Strip strip) { return text.StripWhiteSpace(strip); }

/// Not stored: it lives as long as its holder.
class ObjectExportOptionsData final : public CVoUnknown<IObjectExportOptionsData> {
public:
    using CVoUnknown::CVoUnknown;

    void AddAltTextSource(TextSource source) override { altTextSource_.Add(source); }
    TextSource GetAltTextSource() const override { return altTextSource_.Value(); }
    GatheredState GetAltTextSourceState() const override { return altTextSource_.State(); }
    void AddCustomAltText(const VoString& text) override { customAltText_.Add(text); }
    VoString GetCustomAltText() const override { return customAltText_.Value(); }
    GatheredState GetCustomAltTextState() const override { return customAltText_.State(); }
    void AddAltTextMetadata(const XMPPropertyName& property) override { altTextMetadata_.Add(property); }
    XMPPropertyName GetAltTextMetadata() const override { return altTextMetadata_.Value(); }
    GatheredState GetAltTextMetadataState() const override { return altTextMetadata_.State(); }
    void AddActualTextSource(TextSource source) override { actualTextSource_.Add(source); }
    TextSource GetActualTextSource() const override { return actualTextSource_.Value(); }
    GatheredState GetActualTextSourceState() const override { return actualTextSource_.State(); }
    void AddCustomActualText(const VoString& text) override { customActualText_.Add(text); }
    VoString GetCustomActualText() const override { return customActualText_.Value(); }
    GatheredState GetCustomActualTextState() const override { return customActualText_.State(); }
    void AddActualTextMetadata(const XMPPropertyName& property) override { actualTextMetadata_.Add(property); }
    XMPPropertyName GetActualTextMetadata() const override { return actualTextMetadata_.Value(); }
    GatheredState GetActualTextMetadataState() const override { return actualTextMetadata_.State(); }
    void AddTagType(TagType type) override { tagType_.Add(type); }
    TagType GetTagType() const override { return tagType_.Value(); }
    GatheredState GetTagTypeState() const override { return tagType_.State(); }
    void AddCustomConv(bool on) override { customConv_.Add(on); }
    bool GetCustomConv() const override { return customConv_.Value(); }
    GatheredState GetCustomConvState() const override { return customConv_.State(); }
    void AddImageType(ImageType type) override { imageType_.Add(type); }
    ImageType GetImageType() const override { return imageType_.Value(); }
    GatheredState GetImageTypeState() const override { return imageType_.State(); }
    void AddImageResolution(VoReal resolution) override { imageResolution_.Add(resolution); }
    VoReal GetImageResolution() const override { return imageResolution_.Value(); }
    GatheredState GetImageResolutionState() const override { return imageResolution_.State(); }
    void AddJPEGEncoding(JPEGEncoding encoding) override { jpegEncoding_.Add(encoding); }
    JPEGEncoding GetJPEGEncoding() const override { return jpegEncoding_.Value(); }
    GatheredState GetJPEGEncodingState() const override { return jpegEncoding_.State(); }
    void AddJPEGQuality(JPEGQuality quality) override { jpegQuality_.Add(quality); }
    JPEGQuality GetJPEGQuality() const override { return jpegQuality_.Value(); }
    GatheredState GetJPEGQualityState() const override { return jpegQuality_.State(); }
    void AddGIFPaletteType(GIFPalette palette) override { gifPalette_.Add(palette); }
    GIFPalette GetGIFPaletteType() const override { return gifPalette_.Value(); }
    GatheredState GetGIFPaletteTypeState() const override { return gifPalette_.State(); }
    void AddGIFInterlaced(bool interlaced) override { gifInterlaced_.Add(interlaced); }
    bool GetGIFInterlaced() const override { return gifInterlaced_.Value(); }
    GatheredState GetGIFInterlacedState() const override { return gifInterlaced_.State(); }
    void AddCustomLayout(bool on) override { customLayout_.Add(on); }
    bool GetCustomLayout() const override { return customLayout_.Value(); }
    GatheredState GetCustomLayoutState() const override { return customLayout_.State(); }
    void AddCustomLayoutType(CustomLayoutType type) override { customLayoutType_.Add(type); }
    CustomLayoutType GetCustomLayoutType() const override { return customLayoutType_.Value(); }
    GatheredState GetCustomLayoutTypeState() const override { return customLayoutType_.State(); }
    void AddImageAlignment(ImageAlignment alignment) override { imageAlignment_.Add(alignment); }
    ImageAlignment GetImageAlignment() const override { return imageAlignment_.Value(); }
    GatheredState GetImageAlignmentState() const override { return imageAlignment_.State(); }
    void AddImageSpaceBefore(VoReal space) override { imageSpaceBefore_.Add(space); }
    VoReal GetImageSpaceBefore() const override { return imageSpaceBefore_.Value(); }
    GatheredState GetImageSpaceBeforeState() const override { return imageSpaceBefore_.State(); }
    void AddImageSpaceAfter(VoReal space) override { imageSpaceAfter_.Add(space); }
    VoReal GetImageSpaceAfter() const override { return imageSpaceAfter_.Value(); }
    GatheredState GetImageSpaceAfterState() const override { return imageSpaceAfter_.State(); }
    void AddUseImagePageBreak(bool on) override { useImagePageBreak_.Add(on); }
    bool GetUseImagePageBreak() const override { return useImagePageBreak_.Value(); }
    GatheredState GetUseImagePageBreakState() const override { return useImagePageBreak_.State(); }
    void AddImagePageBreak(ImagePageBreak pageBreak) override { imagePageBreak_.Add(pageBreak); }
    ImagePageBreak GetImagePageBreak() const override { return imagePageBreak_.Value(); }
    GatheredState GetImagePageBreakState() const override { return imagePageBreak_.State(); }

    void MergeFrom(const IObjectExportOptionsData* other) override;
    void AddFrom(const IObjectExportOptions* options) override;
    void ClearStates() override;

    bool GetUseOriginalImage() const override { return useOriginalImage_.Value(); }
    void AddUseOriginalImage(bool on) override { useOriginalImage_.Add(on); }
    GatheredState GetUseOriginalImageState() const override { return useOriginalImage_.State(); }
    void AddEpubType(const VoString& types) override { epubType_.Add(types); }
    VoString GetEpubType() const override { return epubType_.Value(); }
    void AddEpubARIARole(const VoString& role) override { epubARIARole_.Add(Stripped(role, VoString::Strip::kAll)); }
    VoString GetEpubARIARole() const override { return epubARIARole_.Value(); }
    GatheredState GetEpubTypeState() const override { return epubType_.State(); }
    GatheredState GetEpubARIARoleState() const override { return epubARIARole_.State(); }
    GatheredState GetEpubARIALabelSourceTypeState() const override { return epubARIALabelSource_.State(); }
    GatheredState GetEpubARIALabelState() const override { return epubARIALabel_.State(); }
    void AddEpubStringA(const VoString& text) override { epubStringA_.Add(text); }
    VoString GetEpubStringA() const override { return epubStringA_.Value(); }
    void AddEpubStringB(const VoString& text) override { epubStringB_.Add(text); }
    VoString GetEpubStringB() const override { return epubStringB_.Value(); }
    GatheredState GetEpubStringAState() const override { return epubStringA_.State(); }
    GatheredState GetEpubStringBState() const override { return epubStringB_.State(); }
    GatheredState GetEpubIntBState() const override { return epubIntB_.State(); }
    GatheredState GetEpubIntAState() const override { return epubIntA_.State(); }
    void AddEpubIntA(int32_t value) override { epubIntA_.Add(value); }
    int32_t GetEpubIntA() const override { return epubIntA_.Value(); }
    void AddEpubIntB(int32_t value) override { epubIntB_.Add(value); }
    int32_t GetEpubIntB() const override { return epubIntB_.Value(); }
    VoString GetEditBoxCustomSize() const override { return editBoxCustomSize_.Value(); }
    GatheredState GetEditBoxCustomSizeState() const override { return editBoxCustomSize_.State(); }
    GatheredState GetCustomSizeTypeState() const override { return customSizeType_.State(); }
    void AddCustomSizeType(CustomSizeType type) override { customSizeType_.Add(type); }
    CustomSizeType GetCustomSizeType() const override { return customSizeType_.Value(); }
    bool GetCustomContentConv() const override { return customContentConv_.Value(); }
    void AddCustomContentConv(bool on) override { customContentConv_.Add(on); }
    GatheredState GetCustomContentConvState() const override { return customContentConv_.State(); }
    // The record keeps the label as it stands; the gathered one is stripped at both ends.
    void AddEpubARIALabel(VoString label) override {
        epubARIALabel_.Add(Stripped(std::move(label), VoString::Strip::kEnds));
    }
    VoString GetEpubARIALabel() const override { return epubARIALabel_.Value(); }
    void AddEpubARIALabelSourceType(ARIALabelSource source) override { epubARIALabelSource_.Add(source); }
    ARIALabelSource GetEpubARIALabelSourceType() const override { return epubARIALabelSource_.Value(); }
    void AddExtraFlag(bool flag) override { extraFlag_.Add(flag); }
    bool GetExtraFlag() const override { return extraFlag_.Value(); }
    GatheredState GetExtraFlagState() const override { return extraFlag_.State(); }
    void AddEditBoxCustomSize(const VoString& size) override { editBoxCustomSize_.Add(size); }

private:
    Gathered<TextSource> altTextSource_{TextSource::kXMLStructure};
    Gathered<VoString> customAltText_;
    Gathered<XMPPropertyName> altTextMetadata_;
    Gathered<TextSource> actualTextSource_{TextSource::kXMLStructure};
    Gathered<VoString> customActualText_;
    Gathered<XMPPropertyName> actualTextMetadata_;
    Gathered<TagType> tagType_{TagType::kFromStructure};
    Gathered<bool> customConv_;
    Gathered<bool> useOriginalImage_;
    Gathered<bool> customContentConv_;
    Gathered<ImageType> imageType_{ImageType::kImageJPEG};
    Gathered<VoReal> imageResolution_{300};
    Gathered<JPEGEncoding> jpegEncoding_{JPEGEncoding::kJPEGBaseline};
    Gathered<JPEGQuality> jpegQuality_{JPEGQuality::kJPEGGoodQuality};
    Gathered<GIFPalette> gifPalette_{GIFPalette::kAdaptivePalette};
    Gathered<bool> gifInterlaced_{true};
    Gathered<bool> customLayout_;
    Gathered<CustomLayoutType> customLayoutType_{CustomLayoutType::kAlignmentAndSpacing};
    Gathered<int32_t> epubIntA_{1};
    Gathered<int32_t> epubIntB_{1};
    Gathered<CustomSizeType> customSizeType_{CustomSizeType::kDefault};
    Gathered<ImageAlignment> imageAlignment_{ImageAlignment::kAlignLeft};
    Gathered<VoReal> imageSpaceBefore_;
    Gathered<VoString> epubStringA_;
    Gathered<VoString> epubStringB_;
    Gathered<VoString> editBoxCustomSize_;
    Gathered<VoReal> imageSpaceAfter_;
    Gathered<bool> useImagePageBreak_;
    Gathered<ImagePageBreak> imagePageBreak_{ImagePageBreak::kBefore};
    Gathered<VoString> epubType_;
    Gathered<VoString> epubARIARole_;
    Gathered<ARIALabelSource> epubARIALabelSource_{ARIALabelSource::kAutomaticARIALabel};
    Gathered<VoString> epubARIALabel_;
    Gathered<bool> extraFlag_;
};

void ObjectExportOptionsData::AddFrom(const IObjectExportOptions* options) {
    if (!options) return;
    AddAltTextSource(options->GetAltTextSource());
    AddCustomAltText(options->GetCustomAltText());
    AddAltTextMetadata(options->GetAltTextMetadata());
    AddActualTextSource(options->GetActualTextSource());
    AddCustomActualText(options->GetCustomActualText());
    AddActualTextMetadata(options->GetActualTextMetadata());
    AddTagType(options->GetTagType());
    AddCustomConv(options->GetCustomConv());
    AddUseOriginalImage(options->GetUseOriginalImage());
    AddCustomContentConv(options->GetCustomContentConv());
    AddImageType(options->GetImageType());
    AddImageResolution(options->GetImageResolution());
    AddJPEGEncoding(options->GetJPEGEncoding());
    AddJPEGQuality(options->GetJPEGQuality());
    AddGIFPaletteType(options->GetGIFPaletteType());
    AddGIFInterlaced(options->GetGIFInterlaced());
    AddCustomLayout(options->GetCustomLayout());
    AddCustomLayoutType(options->GetCustomLayoutType());
    AddEpubIntA(options->GetEpubIntA());
    AddEpubIntB(options->GetEpubIntB());
    AddCustomSizeType(options->GetCustomSizeType());
    AddImageAlignment(options->GetImageAlignment());
    AddImageSpaceBefore(options->GetImageSpaceBefore());
    AddEpubStringA(options->GetEpubStringA());
    AddEpubStringB(options->GetEpubStringB());
    AddEditBoxCustomSize(options->GetEditBoxCustomSize());
    AddImageSpaceAfter(options->GetImageSpaceAfter());
    AddUseImagePageBreak(options->GetUseImagePageBreak());
    AddImagePageBreak(options->GetImagePageBreak());
    AddEpubType(options->GetEpubType());
    AddEpubARIARole(options->GetEpubARIARole());
    AddEpubARIALabelSourceType(options->GetEpubARIALabelSourceType());
    AddEpubARIALabel(options->GetEpubARIALabel());
}

void ObjectExportOptionsData::MergeFrom(const IObjectExportOptionsData* other) {
    if (!other) return;
    // Only what the other holds one value of passes: its mixed fields do not make these mixed.
    const auto merge = [](GatheredState state, auto add) {
        if (state == GatheredState::kOneValue) add();
    };
    const IObjectExportOptionsData& o = *other;
    merge(o.GetAltTextSourceState(), [&] { AddAltTextSource(o.GetAltTextSource()); });
    merge(o.GetCustomAltTextState(), [&] { AddCustomAltText(o.GetCustomAltText()); });
    merge(o.GetAltTextMetadataState(), [&] { AddAltTextMetadata(o.GetAltTextMetadata()); });
    merge(o.GetActualTextSourceState(), [&] { AddActualTextSource(o.GetActualTextSource()); });
    merge(o.GetCustomActualTextState(), [&] { AddCustomActualText(o.GetCustomActualText()); });
    merge(o.GetActualTextMetadataState(), [&] { AddActualTextMetadata(o.GetActualTextMetadata()); });
    merge(o.GetTagTypeState(), [&] { AddTagType(o.GetTagType()); });
    merge(o.GetCustomConvState(), [&] { AddCustomConv(o.GetCustomConv()); });
    merge(o.GetUseOriginalImageState(), [&] { AddUseOriginalImage(o.GetUseOriginalImage()); });
    merge(o.GetCustomContentConvState(), [&] { AddCustomContentConv(o.GetCustomContentConv()); });
    merge(o.GetImageTypeState(), [&] { AddImageType(o.GetImageType()); });
    merge(o.GetImageResolutionState(), [&] { AddImageResolution(o.GetImageResolution()); });
    merge(o.GetJPEGEncodingState(), [&] { AddJPEGEncoding(o.GetJPEGEncoding()); });
    merge(o.GetJPEGQualityState(), [&] { AddJPEGQuality(o.GetJPEGQuality()); });
    merge(o.GetGIFPaletteTypeState(), [&] { AddGIFPaletteType(o.GetGIFPaletteType()); });
    merge(o.GetGIFInterlacedState(), [&] { AddGIFInterlaced(o.GetGIFInterlaced()); });
    merge(o.GetCustomLayoutState(), [&] { AddCustomLayout(o.GetCustomLayout()); });
    merge(o.GetCustomLayoutTypeState(), [&] { AddCustomLayoutType(o.GetCustomLayoutType()); });
    merge(o.GetEpubIntAState(), [&] { AddEpubIntA(o.GetEpubIntA()); });
    merge(o.GetEpubIntBState(), [&] { AddEpubIntB(o.GetEpubIntB()); });
    merge(o.GetCustomSizeTypeState(), [&] { AddCustomSizeType(o.GetCustomSizeType()); });
    merge(o.GetImageAlignmentState(), [&] { AddImageAlignment(o.GetImageAlignment()); });
    merge(o.GetImageSpaceBeforeState(), [&] { AddImageSpaceBefore(o.GetImageSpaceBefore()); });
    merge(o.GetEpubStringAState(), [&] { AddEpubStringA(o.GetEpubStringA()); });
    merge(o.GetEpubStringBState(), [&] { AddEpubStringB(o.GetEpubStringB()); });
    merge(o.GetEditBoxCustomSizeState(), [&] { AddEditBoxCustomSize(o.GetEditBoxCustomSize()); });
    merge(o.GetImageSpaceAfterState(), [&] { AddImageSpaceAfter(o.GetImageSpaceAfter()); });
    merge(o.GetUseImagePageBreakState(), [&] { AddUseImagePageBreak(o.GetUseImagePageBreak()); });
    merge(o.GetImagePageBreakState(), [&] { AddImagePageBreak(o.GetImagePageBreak()); });
    merge(o.GetEpubTypeState(), [&] { AddEpubType(o.GetEpubType()); });
    merge(o.GetEpubARIARoleState(), [&] { AddEpubARIARole(o.GetEpubARIARole()); });
    merge(o.GetEpubARIALabelSourceTypeState(), [&] { AddEpubARIALabelSourceType(o.GetEpubARIALabelSourceType()); });
    merge(o.GetEpubARIALabelState(), [&] { AddEpubARIALabel(o.GetEpubARIALabel()); });
}

void ObjectExportOptionsData::ClearStates() {
    const auto clear = [](auto&... fields) { (fields.ClearState(), ...); };
    clear(altTextSource_, customAltText_, altTextMetadata_, actualTextSource_, customActualText_, actualTextMetadata_,
          tagType_, customConv_, useOriginalImage_, customContentConv_, imageType_, imageResolution_, jpegEncoding_,
          jpegQuality_, gifPalette_, gifInterlaced_, customLayout_, customLayoutType_, epubIntA_, epubIntB_,
          customSizeType_, imageAlignment_, imageSpaceBefore_, epubStringA_, epubStringB_, editBoxCustomSize_,
          imageSpaceAfter_, useImagePageBreak_, imagePageBreak_, epubType_, epubARIARole_, epubARIALabelSource_,
          epubARIALabel_, extraFlag_);
}

}  // namespace

DEFINE_IMPLEMENTATION(ObjectExportOptionsData, kObjectExportOptionsDataImpl);
