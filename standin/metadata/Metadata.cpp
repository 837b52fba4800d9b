#include "host/metadata/Metadata.h"

#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// Keeps the packet as it came, without parsing it.
class MetadataAccess final : public CVoUnknown<IMetadataAccess> {
public:
    using CVoUnknown::CVoUnknown;

    void LoadFromStream(IVoStream& stream, int32_t length) override {
        const std::size_t remaining = stream.GetRemainingLength();
        std::string packet(length < 0 ? remaining : std::min<std::size_t>(length, remaining), '\0');
        stream.XferBytes(packet.data(), packet.size());
        Store(packet_, packet);
        for (const Flag flag : {Flag::kNeedsTimeStamp, Flag::kNeedsNewInstanceID, Flag::kNeedsExport}) {
            SetFlag(flag, true);
        }
    }
    const std::string& GetPacket() const override { return packet_; }

    bool GetFlag(Flag flag) const override { return flags_ & static_cast<int32_t>(flag); }
    void SetFlag(Flag flag, bool isSet) override {
        const auto bit = static_cast<int32_t>(flag);
        Store(flags_, isSet ? flags_ | bit : flags_ & ~bit);
    }

    void ReadWrite(IVoStream& stream) {
        packet_.resize(stream.XferCount(packet_.size(), 1));
        stream.XferBytes(packet_.data(), packet_.size());
        stream.XferInt32(flags_);
    }

private:
    std::string packet_;
    int32_t flags_ = 0;
};

class MetadataReference final : public CValueData<IMetadataReference> {
public:
    using CValueData::CValueData;

    void Set(UID metadata) override { Store(value_, metadata); }
    void ReadWrite(IVoStream& stream) { stream.XferObject(value_); }
};

using MetadataBuffer = CValueData<IMetadataBuffer>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(MetadataAccess);
DEFINE_HOST_IMPLEMENTATION(MetadataReference);
DEFINE_HOST_IMPLEMENTATION(MetadataBuffer);
