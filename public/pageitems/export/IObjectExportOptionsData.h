#pragma once

#include "pageitems/GatheredState.h"
#include "pageitems/export/IObjectExportOptions.h"

/// On `kObjStylesOEOptionsHolderBoss` and the selection's holders: the export options of several items, a value and a
/// `GatheredState` for each field. The values start as the record's defaults.
///
/// Adding to a field with no value stores it; a different value later makes the field mixed, and keeps the first.
/// Strings compare by text, the two strings of a metadata pair together, and reals within 1e-8.
class IObjectExportOptionsData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTEXPORTOPTIONSDATA;

    virtual void AddAltTextSource(TextSource source) = 0;
    virtual TextSource GetAltTextSource() const = 0;
    virtual GatheredState GetAltTextSourceState() const = 0;
    virtual void AddCustomAltText(const VoString& text) = 0;
    virtual VoString GetCustomAltText() const = 0;
    virtual GatheredState GetCustomAltTextState() const = 0;
    virtual void AddAltTextMetadata(const XMPPropertyName& property) = 0;
    virtual XMPPropertyName GetAltTextMetadata() const = 0;
    virtual GatheredState GetAltTextMetadataState() const = 0;
    virtual void AddActualTextSource(TextSource source) = 0;
    virtual TextSource GetActualTextSource() const = 0;
    virtual GatheredState GetActualTextSourceState() const = 0;
    virtual void AddCustomActualText(const VoString& text) = 0;
    virtual VoString GetCustomActualText() const = 0;
    virtual GatheredState GetCustomActualTextState() const = 0;
    virtual void AddActualTextMetadata(const XMPPropertyName& property) = 0;
    virtual XMPPropertyName GetActualTextMetadata() const = 0;
    virtual GatheredState GetActualTextMetadataState() const = 0;
    virtual void AddTagType(TagType type) = 0;
    virtual TagType GetTagType() const = 0;
    virtual GatheredState GetTagTypeState() const = 0;
    virtual void AddCustomConv(bool on) = 0;
    virtual bool GetCustomConv() const = 0;
    virtual GatheredState GetCustomConvState() const = 0;
    virtual void AddImageType(ImageType type) = 0;
    virtual ImageType GetImageType() const = 0;
    virtual GatheredState GetImageTypeState() const = 0;
    virtual void AddImageResolution(VoReal resolution) = 0;
    virtual VoReal GetImageResolution() const = 0;
    virtual GatheredState GetImageResolutionState() const = 0;
    virtual void AddJPEGEncoding(JPEGEncoding encoding) = 0;
    virtual JPEGEncoding GetJPEGEncoding() const = 0;
    virtual GatheredState GetJPEGEncodingState() const = 0;
    virtual void AddJPEGQuality(JPEGQuality quality) = 0;
    virtual JPEGQuality GetJPEGQuality() const = 0;
    virtual GatheredState GetJPEGQualityState() const = 0;
    virtual void AddGIFPaletteType(GIFPalette palette) = 0;
    virtual GIFPalette GetGIFPaletteType() const = 0;
    virtual GatheredState GetGIFPaletteTypeState() const = 0;
    virtual void AddGIFInterlaced(bool interlaced) = 0;
    virtual bool GetGIFInterlaced() const = 0;
    virtual GatheredState GetGIFInterlacedState() const = 0;
    virtual void AddCustomLayout(bool on) = 0;
    virtual bool GetCustomLayout() const = 0;
    virtual GatheredState GetCustomLayoutState() const = 0;
    virtual void AddCustomLayoutType(CustomLayoutType type) = 0;
    virtual CustomLayoutType GetCustomLayoutType() const = 0;
    virtual GatheredState GetCustomLayoutTypeState() const = 0;
    virtual void AddImageAlignment(ImageAlignment alignment) = 0;
    virtual ImageAlignment GetImageAlignment() const = 0;
    virtual GatheredState GetImageAlignmentState() const = 0;
    virtual void AddImageSpaceBefore(VoReal space) = 0;
    virtual VoReal GetImageSpaceBefore() const = 0;
    virtual GatheredState GetImageSpaceBeforeState() const = 0;
    virtual void AddImageSpaceAfter(VoReal space) = 0;
    virtual VoReal GetImageSpaceAfter() const = 0;
    virtual GatheredState GetImageSpaceAfterState() const = 0;
    virtual void AddUseImagePageBreak(bool on) = 0;
    virtual bool GetUseImagePageBreak() const = 0;
    virtual GatheredState GetUseImagePageBreakState() const = 0;
    virtual void AddImagePageBreak(ImagePageBreak pageBreak) = 0;
    virtual ImagePageBreak GetImagePageBreak() const = 0;
    virtual GatheredState GetImagePageBreakState() const = 0;

    /// Adds each field that `other` holds one value of; its mixed and unset fields, and its extra flag, pass nothing.
    /// Nil does nothing.
    virtual void MergeFrom(const IObjectExportOptionsData* other) = 0;
    /// Adds every field of one record, the image conversions as the record reads them. Nil does nothing.
    virtual void AddFrom(const IObjectExportOptions* options) = 0;
    /// Every state back to `kNoValue`; the values stay.
    virtual void ClearStates() = 0;

    virtual bool GetUseOriginalImage() const = 0;
    virtual void AddUseOriginalImage(bool on) = 0;
    virtual GatheredState GetUseOriginalImageState() const = 0;
    virtual void AddEpubType(const VoString& types) = 0;
    virtual VoString GetEpubType() const = 0;
    /// Strips the role with mode 3 before it compares and stores it.
    virtual void AddEpubARIARole(const VoString& role) = 0;
    virtual VoString GetEpubARIARole() const = 0;
    virtual GatheredState GetEpubTypeState() const = 0;
    virtual GatheredState GetEpubARIARoleState() const = 0;
    virtual GatheredState GetEpubARIALabelSourceTypeState() const = 0;
    virtual GatheredState GetEpubARIALabelState() const = 0;
    virtual void AddEpubStringA(const VoString& text) = 0;
    virtual VoString GetEpubStringA() const = 0;
    virtual void AddEpubStringB(const VoString& text) = 0;
    virtual VoString GetEpubStringB() const = 0;
    virtual GatheredState GetEpubStringAState() const = 0;
    virtual GatheredState GetEpubStringBState() const = 0;
    virtual GatheredState GetEpubIntBState() const = 0;
    virtual GatheredState GetEpubIntAState() const = 0;
    virtual void AddEpubIntA(int32_t value) = 0;
    virtual int32_t GetEpubIntA() const = 0;
    virtual void AddEpubIntB(int32_t value) = 0;
    virtual int32_t GetEpubIntB() const = 0;
    virtual VoString GetEditBoxCustomSize() const = 0;
    virtual GatheredState GetEditBoxCustomSizeState() const = 0;
    virtual GatheredState GetCustomSizeTypeState() const = 0;
    virtual void AddCustomSizeType(CustomSizeType type) = 0;
    virtual CustomSizeType GetCustomSizeType() const = 0;
    virtual bool GetCustomContentConv() const = 0;
    virtual void AddCustomContentConv(bool on) = 0;
    virtual GatheredState GetCustomContentConvState() const = 0;
    /// Strips the label with mode 2 before it compares and stores it.
    virtual void AddEpubARIALabel(VoString label) = 0;
    virtual VoString GetEpubARIALabel() const = 0;
    virtual void AddEpubARIALabelSourceType(ARIALabelSource source) = 0;
    virtual ARIALabelSource GetEpubARIALabelSourceType() const = 0;
    /// A flag of the holder's own, which no record has: only a caller adds to it.
    virtual void AddExtraFlag(bool flag) = 0;
    virtual bool GetExtraFlag() const = 0;
    virtual GatheredState GetExtraFlagState() const = 0;
    virtual void AddEditBoxCustomSize(const VoString& size) = 0;
};
