#pragma once

#include "host/attributes/AttributeIDs.h"
#include "host/database/UIDRef.h"
#include "host/items/ItemIDs.h"
#include "host/metadata/MetadataIDs.h"
#include "host/values/ErrorCode.h"

// Utilities that give a pasted item what copying leaves behind. A host lacks those that it has no use for.

class IXMLUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IXMLUTILS;
    static constexpr int32_t kAsLastElement = -1;

    /// Tags the copy as the original is tagged. `position` is that of the new element among its siblings.
    virtual ErrorCode CopyElement(const UIDRef& original, const UIDRef& copy, int32_t position) = 0;
};

class ISwatchImportUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISWATCHIMPORTUTILS;

    /// Adds the colours inside a placed graphic to the swatches of its document.
    virtual void AdoptSwatches(const UIDRef& item) = 0;
};

/// Works on images that carry `IID_IIMAGEITEM`.
class IImageProfileUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IIMAGEPROFILEUTILS;

    virtual void CopyProfile(const UIDRef& original, const UIDRef& copy) = 0;
};
