#pragma once

#include "host/values/ErrorCode.h"
#include "pageitems/export/IObjectExportOptionsData.h"
#include "pageitems/export/ISVGExportOptionsData.h"

/// On a layout selection: the export options of its items, stand-offs left out and locked items kept. Each setter
/// applies one command to every item, and reports but never refuses a selection that cannot take it.
class IObjectExportOptionsSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTEXPORTOPTIONSSUITE;

    /// Whether there are items and every one has export options.
    virtual bool CanApplyExportOptions() const = 0;
    /// Adds every item's options to `data`, whose states are not cleared first.
    virtual void GetExportOptions(IObjectExportOptionsData* data) const = 0;
    /// Whether there are items and each is an SVG, or its first child is.
    virtual bool CanApplyContentExportOptions() const = 0;
    virtual void GetContentExportOptions(ISVGExportOptionsData* data) const = 0;

    virtual void SetAltTextSource(TextSource source) = 0;
    virtual void SetCustomAltText(const VoString& text) = 0;
    virtual void SetAltTextMetadata(const VoString& nameSpace, const VoString& property) = 0;
    virtual void SetActualTextSource(TextSource source) = 0;
    virtual void SetCustomActualText(const VoString& text) = 0;
    virtual void SetActualTextMetadata(const VoString& nameSpace, const VoString& property) = 0;
    virtual void SetTagType(TagType type) = 0;
    virtual void SetCustomConversion(bool on) = 0;
    virtual void SetImageType(ImageType type) = 0;
    virtual void SetImageResolution(VoReal resolution) = 0;
    virtual void SetJPEGEncoding(JPEGEncoding encoding) = 0;
    virtual void SetJPEGQuality(JPEGQuality quality) = 0;
    virtual void SetGIFPaletteType(GIFPalette palette) = 0;
    virtual void SetGIFInterlaced(bool interlaced) = 0;
    virtual void SetCustomLayout(bool on) = 0;
    virtual void SetCustomLayoutType(CustomLayoutType type) = 0;
    virtual void SetImageAlignment(ImageAlignment alignment) = 0;
    virtual void SetImageSpaceBefore(VoReal space) = 0;
    virtual void SetImageSpaceAfter(VoReal space) = 0;
    virtual void SetUseImagePageBreak(bool on) = 0;
    virtual void SetImagePageBreak(ImagePageBreak pageBreak) = 0;

    /// The value that every item resolves to; `kMixedXMLAttributesError` or `kMixedMetadataError`, and nothing, when
    /// they differ, and `kFailure` for no items. The first error of an item is returned at once.
    virtual ErrorCode GetStructureAttribute(bool altText, VoString& value) const = 0;
    virtual ErrorCode GetXMPMetadataValue(const VoString& nameSpace, const VoString& property,
                                          VoString& value) const = 0;

    virtual void SetUseOriginalImage(bool on) = 0;
    virtual void SetEpubType(const VoString& types) = 0;
    virtual void SetAriaRole(const VoString& role) = 0;
    virtual void SetCustomSizeType(CustomSizeType type) = 0;
    virtual void SetEditBoxCustomSize(const VoString& size) = 0;
    virtual void SetCustomContentConversion(bool on) = 0;
    virtual void SetSVGExportType(SVGExportType type) = 0;
    /// Without the check of the other setters.
    virtual void SetApplyOnAllSVGs(bool applyOnAll, SVGExportType type) = 0;
    virtual void SetAriaLabelSourceType(const ARIALabelSource* source) = 0;
    virtual void SetAriaLabel(const VoString& label) = 0;
};
