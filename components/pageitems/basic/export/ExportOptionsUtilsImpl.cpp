/*
 * Finds the alternative or actual text of a page item for export. GetDescriptiveText reads the
 * item's export options and follows the chosen source: custom text kept in the options, a property
 * in the XMP metadata of the placed content, or an attribute of the item's XML element. The
 * lookups report through distinct error codes why there is no text. HasAltText uses the same path
 * to answer yes or no, with shortcuts for custom text and for sources that give none.
 */
#include <array>

#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/metadata/IXMLReferenceData.h"
#include "host/metadata/Metadata.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/export/IExportOptionsUtils.h"
#include "pageitems/export/IObjectExportOptions.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

// The property's nameSpace holds a prefix such as dc, not a URI; GetXMPMetadataValue resolves it
// against the metadata.
struct XMPSource {
    TextSource source;
    XMPPropertyName property;
};

/// The sources that name a fixed property of the XMP metadata.
const std::array kXMPSources{
    XMPSource{TextSource::kXMPTitle, {VoString::FromUTF8("dc"), VoString::FromUTF8("title")}},
    XMPSource{TextSource::kXMPDescription, {VoString::FromUTF8("dc"), VoString::FromUTF8("description")}},
    XMPSource{TextSource::kXMPHeadline, {VoString::FromUTF8("rastrel"), VoString::FromUTF8("Headline")}},
    XMPSource{TextSource::kXMPAltText,
              {VoString::FromUTF8("Iptc4xmpCore"), VoString::FromUTF8("AltTextAccessibility")}},
    XMPSource{TextSource::kXMPExtendedDescription,
              {VoString::FromUTF8("Iptc4xmpCore"), VoString::FromUTF8("ExtDescrAccessibility")}},
};

// XMP's language tag for the default entry of a language alternative.
const VoString kDefaultLanguage = VoString::FromUTF8("x-default");
const VoString kAltAttribute = VoString::FromUTF8("Alt");
const VoString kActualTextAttribute = VoString::FromUTF8("ActualText");

// Takes its argument by value, so translating does not touch the stored string.
VoString AsTranslated(VoString text) {
    text.Translate();
    return text;
}

/// An item without the flag has never failed to generate its alternative text.
bool HasGenerationError(const UIDRef& item) {
    const auto error = Query<IAltTextGenerationError>(item);
    return error && error->Get();
}

/// The first child of the item, which holds a frame's placed content; nil when there is none, also for an object
/// outside the tree, such as a style.
InterfacePtr<IHierarchy> QueryFirstChild(const UIDRef& item) {
    const auto hierarchy = Query<IHierarchy>(item);
    return hierarchy && hierarchy->GetChildCount() > 0 ? hierarchy->QueryChild(0) : nullptr;
}

/// The object that ties a frame to its XML element: the story of a text frame, else the frame's content. An error
/// when there is none to ask.
ErrorCode FindTaggedObject(const UIDRef& item, const IGraphicFrameData& frame,
                           InterfacePtr<IXMLReferenceData>& tagged) {
    // A text content UID decides for the story, and placed content is then not looked at.
    if (const UID text = frame.GetTextContentUID()) {
        // A frame whose text content has no story has no element either.
        const auto content = Query<ITextFrameAutoSizeData>(item.database, text);
        const UID story = content ? content->GetStoryUID() : kInvalidUID;
        if (!story) return kNoXMLElementError;
        // The query may give nil and the result is still kSuccess, so the caller has to test
        // tagged as well as the error code.
        tagged = Query<IXMLReferenceData>(item.database, story);
        return kSuccess;
    }
    const auto hierarchy = Query<IHierarchy>(item);
    if (!hierarchy || hierarchy->GetChildCount() == 0) return kNoPlacedContentError;
    tagged = Query<IXMLReferenceData>(hierarchy->QueryChild(0));
    return kSuccess;
}

class ExportOptionsUtilsImpl final : public CVoUnknown<IExportOptionsUtils> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode GetAltText(const UIDRef& item, VoString& text) const override {
        return GetDescriptiveText(item, /*altText=*/true, text);
    }

    ErrorCode GetActualText(const UIDRef& item, VoString& text) const override {
        return GetDescriptiveText(item, /*altText=*/false, text);
    }

    ErrorCode GetXMPMetadataValue(const UIDRef& item, const VoString& prefix, const VoString& property,
                                  VoString& value) const override {
        // A group has children too, so without this test its first member would pass for placed
        // content.
        if (Utils<IPageItemTypeUtils>()->IsGroup(item)) return kNoMetadataError;
        const auto content = QueryFirstChild(item);
        if (!content) return kNoPlacedContentError;
        const auto reference = Query<IMetadataReference>(content);
        // A reference can exist and yet name no metadata object, as PageItemCreateMetaDataCmd
        // leaves it when it has no buffer.
        if (!reference || !reference->Get()) return kNoMetadataError;
        const auto metadata = Query<IMetadataAccess>(item.database, reference->Get());
        if (!Verify(metadata, "xapMetaData != nil")) return kNoMetadataError;

        // Properties are looked up by namespace URI, so the prefix is resolved first. An empty or
        // unknown prefix, an empty name and an absent property all end in the same error.
        const auto nameSpace = prefix.IsEmpty() ? std::nullopt : metadata->GetNamespaceURI(prefix);
        if (!nameSpace || property.IsEmpty() || !metadata->DoesPropertyExist(*nameSpace, property)) {
            return kNoMetadataPropertyError;
        }

        // The caller's text is written only once a value is found.
        VoString found;
        // The kind is a set of bits, so more than one of the tests below can hold for one
        // property.
        uint32_t kind = IMetadataAccess::kSimple;
        metadata->GetProperty(*nameSpace, property, found, kind);
        if (kind & IMetadataAccess::kStructure) return kMetadataIsStructureError;
        // This test must come before the one for arrays: XMP stores a language alternative as an
        // array of texts, so a dc:title would otherwise be refused as an array.
        if (kind & IMetadataAccess::kLanguageAlternatives) {
            VoString language;
            metadata->GetLocalizedText(*nameSpace, property, {}, kDefaultLanguage, language, found);
        } else if (kind & IMetadataAccess::kArray) {
            return kMetadataIsArrayError;
        }
        value = AsTranslated(found);
        return kSuccess;
    }

    ErrorCode GetStructureAttribute(const UIDRef& item, bool altText, VoString& value) const override {
        if (Utils<IPageItemTypeUtils>()->IsGroup(item)) return kNoXMLElementError;
        const auto frame = Query<IGraphicFrameData>(item);
        // Groups have left above, so another item without frame data is reported as a misuse.
        if (!Verify(frame, "ExportOptionsUtilsImpl::GetStructureAttribute() No GraphicFrameData")) return kFailure;

        InterfacePtr<IXMLReferenceData> tagged;
        if (const ErrorCode error = FindTaggedObject(item, *frame, tagged)) return error;
        // An empty reference stands in for a missing tagged object, so both that and an unset
        // reference end in kNoXMLElementError.
        const UIDRef element = tagged ? tagged->GetReferencedObject() : UIDRef();
        const auto attributes = element.uid ? Query<IXMLElementAttributes>(element) : nullptr;
        if (!attributes) return kNoXMLElementError;

        const VoString& name = altText ? kAltAttribute : kActualTextAttribute;
        // A missing attribute is an error, while one that is present but empty succeeds with an
        // empty text.
        if (!attributes->HasAttribute(name)) return kNoXMLAttributeError;
        value = AsTranslated(attributes->GetAttributeValue(name));
        return kSuccess;
    }

    bool HasAltText(const UIDRef& item) const override {
        const auto options = Query<IObjectExportOptions>(item);
        if (!options) return false;
        const TextSource source = options->GetAltTextSource();
        // Custom text is tested directly, with the rule of GetDescriptiveText that a generation
        // error makes it count as empty.
        if (source == TextSource::kCustom) return !options->GetCustomAltText().IsEmpty() && !HasGenerationError(item);
        // Sources from kDecorativeImage upwards have no alternative text. The unsigned comparison
        // also turns away a negative number: -1 would become 4294967295.
        if (static_cast<uint32_t>(source) >= static_cast<uint32_t>(TextSource::kDecorativeImage)) return false;
        VoString text;
        // For the other sources the text is really fetched, so an option that points to a missing
        // property or attribute counts as no alternative text.
        return GetAltText(item, text) == kSuccess && !text.IsEmpty();
    }

private:
    ErrorCode GetDescriptiveText(const UIDRef& item, bool altText, VoString& text) const {
        // Clearing first means that a failure leaves an empty text. The two public lookups called
        // below leave the caller's text alone when they fail.
        text = VoString();
        const auto options = Query<IObjectExportOptions>(item);
        if (!options) return kFailure;

        const TextSource source = altText ? options->GetAltTextSource() : options->GetActualTextSource();
        if (source == TextSource::kCustom) {
            // The generation error concerns alternative text only. It empties the result, yet the
            // call still succeeds, so callers must test the text and not just the code.
            const bool dropped = altText && HasGenerationError(item);
            text = AsTranslated(dropped   ? VoString()
                                : altText ? options->GetCustomAltText()
                                          : options->GetCustomActualText());
            return kSuccess;
        }
        // Here the item itself names the prefix and property, while the sources in kXMPSources
        // have fixed ones.
        if (source == TextSource::kXMPOther) {
            const XMPPropertyName stored = altText ? options->GetAltTextMetadata() : options->GetActualTextMetadata();
            return GetXMPMetadataValue(item, stored.nameSpace, stored.property, text);
        }
        if (source == TextSource::kXMLStructure) return GetStructureAttribute(item, altText, text);
        for (const auto& [xmpSource, property] : kXMPSources) {
            // For example, kXMPTitle looks up title under the prefix dc.
            if (xmpSource == source) return GetXMPMetadataValue(item, property.nameSpace, property.property, text);
        }
        return kFailure;  // A decorative image, or a source this module does not know.
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ExportOptionsUtilsImpl, kExportOptionsUtilsImpl);
