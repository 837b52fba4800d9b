#pragma once

#include <string>

#include "host/commands/CommandData.h"
#include "host/metadata/MetadataIDs.h"

class IVoStream;

/// On a `kMetadataBoss`: an XMP packet.
class IMetadataAccess : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IMETADATAACCESS;
    static constexpr int32_t kToTheEnd = -1;

    /// Replaces the packet with that many bytes of the stream, which sets all three flags.
    virtual void LoadFromStream(IVoStream& stream, int32_t length) = 0;
    virtual const std::string& GetPacket() const = 0;

    /// What remains to be done for a changed packet.
    enum class Flag : int32_t { kNeedsTimeStamp = 1, kNeedsNewInstanceID = 2, kNeedsExport = 4 };
    virtual bool GetFlag(Flag flag) const = 0;
    virtual void SetFlag(Flag flag, bool isSet) = 0;
};

/// On a placed graphic: the metadata object that it owns, or none.
using IMetadataReference = IValueData<UID, IID_IMETADATAREFERENCE>;

/// On a command: a serialized packet.
using IMetadataBuffer = IValueData<std::string, IID_IMETADATABUFFER>;
