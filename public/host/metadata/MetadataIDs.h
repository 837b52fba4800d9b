#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IMETADATAACCESS{0x12602};     ///< IMetadataAccess: an XMP packet.
inline constexpr VoIID IID_IMETADATAREFERENCE{0x12614};  ///< IMetadataReference: names an item's metadata object.
inline constexpr VoIID IID_IMETADATABUFFER{0x12619};     ///< IMetadataBuffer: serialized metadata, as command data.
inline constexpr VoIID IID_IXMLREFERENCEDATA{0xBF08};
inline constexpr VoIID IID_IXMLELEMENTATTRIBUTES{0xBF0C};  ///< IXMLElementAttributes: the attributes of an element.
/// IAltTextGenerationError: an item's alternative text could not be generated.
inline constexpr VoIID IID_IALTTEXTGENERATIONERROR{0x2B79};
/// IExportOptionsExtraFlag: an item's flag that the export options of a selection gather beside theirs.
inline constexpr VoIID IID_IEXPORTOPTIONSEXTRAFLAG{0x2B78};
inline constexpr VoIID IID_IXMLUTILS{0xBF31};  ///< IXMLUtils: carries an item's XML element to its copy.

inline constexpr ClassID kMetadataBoss{0x12609};
inline constexpr ClassID kXMLElementBoss{0xBF0C};  ///< An element of a document's XML structure.
inline constexpr ClassID kAttachXMLElementCmdBoss{0xBF38};
