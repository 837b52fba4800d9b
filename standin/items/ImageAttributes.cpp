/*
 * Keeps image attributes as a plain list of tags and integers, searched from the front, with at
 * most one entry per tag after a set.
 */
#include "host/items/IImageAttributes.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class ImageAttributes final : public CVoUnknown<IImageAttributes> {
public:
    using CVoUnknown::CVoUnknown;

    std::optional<int32_t> Get(ImageTag tag) const override {
        const auto found = std::ranges::find(entries_, tag, &Entry::tag);
        return found == entries_.end() ? std::nullopt : std::optional(found->value);
    }

    void SetInt32(ImageTag tag, int32_t value) override {
        // An absent tag gives an empty optional, which equals no value, so even a first 0 is
        // stored.
        if (Get(tag) == value) return;
        PreDirty();
        // The old entry is dropped and the new one appended, so a changed tag moves to the end.
        std::erase_if(entries_, [&](const Entry& entry) { return entry.tag == tag; });
        entries_.push_back({tag, value});
    }

    void SetByte(ImageTag tag, uint8_t value) override { SetInt32(tag, value); }

    void ReadWrite(IVoStream& stream) {
        stream.XferList(entries_, sizeof(Entry), [&](Entry& entry) {
            stream.XferAs<int32_t>(entry.tag);
            stream.XferInt32(entry.value);
        });
    }

private:
    struct Entry {
        ImageTag tag;
        int32_t value;
    };

    std::vector<Entry> entries_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ImageAttributes);
