#pragma once

#include "host/database/UIDRef.h"
#include "host/values/ErrorCode.h"
#include "host/values/VoString.h"
#include "pageitems/export/ExportIDs.h"

/// Resolves an item's alternative and actual text for export, from where its `IObjectExportOptions` say: the custom
/// text, a property of the placed graphic's XMP metadata, or an attribute of the item's XML element. Every text it
/// gives is marked as translated.
///
/// Results: `kNoPlacedContentError`, `kNoMetadataError`, `kNoMetadataPropertyError`, `kMetadataIsStructureError`,
/// `kMetadataIsArrayError`, `kNoXMLElementError`, `kNoXMLAttributeError`, or `kFailure` for an item without export
/// options or graphic-frame data, and for a decorative image.
class IExportOptionsUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IEXPORTOPTIONSUTILS;

    /// Clear `text` first.
    virtual ErrorCode GetAltText(const UIDRef& item, VoString& text) const = 0;
    virtual ErrorCode GetActualText(const UIDRef& item, VoString& text) const = 0;

    /// From the XMP of the item's placed content; a language alternative gives its "x-default" entry. `value` is
    /// written only when a value is found.
    virtual ErrorCode GetXMPMetadataValue(const UIDRef& item, const VoString& prefix, const VoString& property,
                                          VoString& value) const = 0;

    /// The "Alt" (`altText`) or "ActualText" attribute of the XML element of the item's story or content. `value` is
    /// written only when it is found.
    virtual ErrorCode GetStructureAttribute(const UIDRef& item, bool altText, VoString& value) const = 0;

    /// Whether the item's alternative text resolves to a text that is not empty. Never for a decorative image.
    virtual bool HasAltText(const UIDRef& item) const = 0;
};
