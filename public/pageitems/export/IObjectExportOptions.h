#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/values/VoReal.h"
#include "host/values/VoString.h"
#include "pageitems/export/ExportIDs.h"

// The enumerations of the export options, with their stored values. A record keeps any number it is given; the
// commands report those outside these lists and store them all the same.

/// Where an alternative or actual text comes from.
enum class TextSource : int32_t {
    kCustom = 0,  ///< The custom text of the record.
    kXMPTitle = 1,
    kXMPDescription = 2,
    kXMPHeadline = 3,
    kXMPOther = 4,  ///< The XMP property that the record's metadata pair names.
    kXMLStructure = 5,
    kXMPAltText = 6,
    kXMPExtendedDescription = 7,
    kDecorativeImage = 8,  ///< None: the image is decorative.
};

/// How an item is tagged in tagged PDF.
enum class TagType : int32_t { kFromStructure = 0, kArtifact = 1, kBasedOnObject = 2 };

/// The format of an image that an item is converted to. There is no 0.
enum class ImageType : int32_t { kImageJPEG = 1, kImageGIF = 2, kImagePNG = 3 };
enum class JPEGEncoding : int32_t { kJPEGBaseline = 0, kJPEGProgressive = 1 };
enum class JPEGQuality : int32_t {
    kJPEGLowQuality = 0,
    kJPEGMediumQuality = 1,
    kJPEGGoodQuality = 2,
    kJPEGMaxQuality = 3
};
enum class GIFPalette : int32_t { kAdaptivePalette = 0, kMacPalette = 1, kWebPalette = 2, kWinPalette = 3 };

enum class ImageAlignment : int32_t { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };
enum class ImagePageBreak : int32_t { kBefore = 0, kAfter = 1, kBeforeAndAfter = 2 };
enum class CustomLayoutType : int32_t { kFloatLeft = 0, kFloatRight = 1, kAlignmentAndSpacing = 2 };

/// How an exported image is sized. The width and height values go with the record's custom size text.
enum class CustomSizeType : int32_t {
    kNone = 0,
    kDefault = 1,
    kFixed = 2,
    kRelativeToTextFlow = 3,
    kRelativeToTextSize = 4,
    kWidthValue = 5,
    kHeightValue = 6,
};

enum class ARIALabelSource : int32_t { kAutomaticARIALabel = 0, kCustomARIALabel = 1, kNoneARIALabel = 2 };

/// An XMP property: its namespace prefix and its name.
struct XMPPropertyName {
    VoString nameSpace;
    VoString property;

    bool operator==(const XMPPropertyName&) const = default;
};

/// On page items, object styles, their attribute targets, `kObjectExportOptionsTempBoss` and
/// `kSetObjectExportOptionsCmdBoss`: what an item says and becomes when it is exported. The boss also carries
/// `IObjectExportOptions_2` and `IObjectExportOptions_3`, which hold the later fields; this interface reaches them too.
///
/// Each setter stores, and dirties, only a change. Reals within 1e-8 are equal. Stored records change only through the
/// set-export-option commands, or while a style is edited.
///
/// Of the three image conversions (custom, original image, custom content) the commands keep one at most; the record
/// does not, but its getters give the effective value: custom conversion wins over the original image, and both over
/// custom content conversion.
class IObjectExportOptions : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTEXPORTOPTIONS;

    virtual void SetAltTextSource(TextSource source) = 0;
    virtual TextSource GetAltTextSource() const = 0;
    virtual void SetCustomAltText(const VoString& text) = 0;
    virtual VoString GetCustomAltText() const = 0;
    /// Each of the two strings is compared and stored on its own.
    virtual void SetAltTextMetadata(const VoString& nameSpace, const VoString& property) = 0;
    virtual XMPPropertyName GetAltTextMetadata() const = 0;

    virtual void SetActualTextSource(TextSource source) = 0;
    virtual TextSource GetActualTextSource() const = 0;
    virtual void SetCustomActualText(const VoString& text) = 0;
    virtual VoString GetCustomActualText() const = 0;
    virtual void SetActualTextMetadata(const VoString& nameSpace, const VoString& property) = 0;
    virtual XMPPropertyName GetActualTextMetadata() const = 0;

    virtual void SetTagType(TagType type) = 0;
    virtual TagType GetTagType() const = 0;

    virtual void SetCustomConv(bool on) = 0;
    virtual bool GetCustomConv() const = 0;
    virtual void SetImageType(ImageType type) = 0;
    virtual ImageType GetImageType() const = 0;
    virtual void SetImageResolution(VoReal resolution) = 0;
    virtual VoReal GetImageResolution() const = 0;
    virtual void SetJPEGEncoding(JPEGEncoding encoding) = 0;
    virtual JPEGEncoding GetJPEGEncoding() const = 0;
    virtual void SetJPEGQuality(JPEGQuality quality) = 0;
    virtual JPEGQuality GetJPEGQuality() const = 0;
    virtual void SetGIFPaletteType(GIFPalette palette) = 0;
    virtual GIFPalette GetGIFPaletteType() const = 0;
    virtual void SetGIFInterlaced(bool interlaced) = 0;
    virtual bool GetGIFInterlaced() const = 0;

    virtual void SetCustomLayout(bool on) = 0;
    virtual bool GetCustomLayout() const = 0;
    virtual void SetCustomLayoutType(CustomLayoutType type) = 0;
    virtual CustomLayoutType GetCustomLayoutType() const = 0;
    virtual void SetImageAlignment(ImageAlignment alignment) = 0;
    virtual ImageAlignment GetImageAlignment() const = 0;
    virtual void SetImageSpaceBefore(VoReal space) = 0;
    virtual VoReal GetImageSpaceBefore() const = 0;
    virtual void SetImageSpaceAfter(VoReal space) = 0;
    virtual VoReal GetImageSpaceAfter() const = 0;
    virtual void SetUseImagePageBreak(bool on) = 0;
    virtual bool GetUseImagePageBreak() const = 0;
    virtual void SetImagePageBreak(ImagePageBreak pageBreak) = 0;
    virtual ImagePageBreak GetImagePageBreak() const = 0;

    /// Gives this record every field of `source` through the setters, so that only changes dirty it; the image
    /// conversions as `source` reads them. Nil does nothing.
    virtual void CopyFrom(const IObjectExportOptions* source) = 0;

    /// False while custom conversion is on.
    virtual bool GetUseOriginalImage() const = 0;
    virtual void SetUseOriginalImage(bool on) = 0;

    virtual void SetEpubType(const VoString& types) = 0;
    virtual VoString GetEpubType() const = 0;
    /// Stores the role without the white space that strip mode 3 removes.
    virtual void SetEpubARIARole(const VoString& role) = 0;
    virtual VoString GetEpubARIARole() const = 0;
    // Two more strings and numbers of EPUB export, which this module stores and copies but never reads.
    virtual void SetEpubStringA(const VoString& text) = 0;
    virtual VoString GetEpubStringA() const = 0;
    virtual void SetEpubStringB(const VoString& text) = 0;
    virtual VoString GetEpubStringB() const = 0;
    virtual int32_t GetEpubIntA() const = 0;
    virtual int32_t GetEpubIntB() const = 0;
    virtual void SetEpubIntA(int32_t value) = 0;
    virtual void SetEpubIntB(int32_t value) = 0;

    /// The custom size as typed, a number and a unit.
    virtual void SetEditBoxCustomSize(const VoString& size) = 0;
    virtual VoString GetEditBoxCustomSize() const = 0;
    virtual CustomSizeType GetCustomSizeType() const = 0;
    virtual void SetCustomSizeType(CustomSizeType type) = 0;
    /// False while custom conversion or the original image is on.
    virtual bool GetCustomContentConv() const = 0;
    virtual void SetCustomContentConv(bool on) = 0;

    virtual void SetEpubARIALabelSourceType(ARIALabelSource source) = 0;
    virtual ARIALabelSource GetEpubARIALabelSourceType() const = 0;
    /// Stored as it stands.
    virtual void SetEpubARIALabel(VoString label) = 0;
    virtual VoString GetEpubARIALabel() const = 0;
};

/// The fields that were added second, stored as a list of keys and texts. Callers use `IObjectExportOptions`.
class IObjectExportOptions_2 : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTEXPORTOPTIONS_2;

    /// False while the boss's custom conversion is on.
    virtual bool GetUseOriginalImage() const = 0;
    virtual void SetUseOriginalImage(bool on) = 0;
    virtual void SetCustomSizeValue(const VoString& size) = 0;
    virtual VoString GetCustomSizeValue() const = 0;
    virtual CustomSizeType GetCustomSizeType() const = 0;
    virtual void SetCustomSizeType(CustomSizeType type) = 0;
    /// False while the boss's custom conversion or original image is on.
    virtual bool GetCustomContentConversion() const = 0;
    virtual void SetCustomContentConversion(bool on) = 0;
};

/// The fields that were added third, stored as a list of keys and texts. Callers use `IObjectExportOptions`.
class IObjectExportOptions_3 : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTEXPORTOPTIONS_3;

    virtual void SetEpubARIALabelSourceType(ARIALabelSource source) = 0;
    virtual ARIALabelSource GetEpubARIALabelSourceType() const = 0;
    virtual void SetEpubARIALabel(VoString label) = 0;
    virtual VoString GetEpubARIALabel() const = 0;
};
