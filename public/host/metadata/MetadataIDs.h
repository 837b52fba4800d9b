#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IMETADATAACCESS{0x12602};     ///< IMetadataAccess: an XMP packet.
inline constexpr VoIID IID_IMETADATAREFERENCE{0x12614};  ///< IMetadataReference: names an item's metadata object.
inline constexpr VoIID IID_IMETADATABUFFER{0x12619};     ///< IMetadataBuffer: serialized metadata, as command data.
inline constexpr VoIID IID_IXMLREFERENCEDATA{0xBF08};
inline constexpr VoIID IID_IXMLUTILS{0xBF31};  ///< IXMLUtils: carries an item's XML element to its copy.

inline constexpr ClassID kMetadataBoss{0x12609};
inline constexpr ClassID kAttachXMLElementCmdBoss{0xBF38};
