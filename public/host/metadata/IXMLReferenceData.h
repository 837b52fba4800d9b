#pragma once

#include "host/database/UIDRef.h"
#include "host/metadata/MetadataIDs.h"

/// On an object that belongs to the document's XML structure.
class IXMLReferenceData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IXMLREFERENCEDATA;

    /// The object that holds the element; none while this one is untagged.
    virtual UIDRef GetReferencedObject() const = 0;
    /// On `kAttachXMLElementCmdBoss`, the element for the item in its `IUIDData`.
    virtual void SetReferencedObject(const UIDRef& element) = 0;
};
