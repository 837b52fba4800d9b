/*
 * Keeps an item's metadata as a raw packet, a set of flags, a list of namespaces and a table of
 * properties, and adds two small value implementations beside it. The packet and the table are
 * independent: loading a packet adds no property, and setting a property leaves the packet as it
 * is. Setters build the new value apart and hand it to Store together with the field, which still
 * has its old value at that moment. ReadWrite serves both directions of the stream.
 */
#include "host/metadata/Metadata.h"

#include <algorithm>
#include <vector>

#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// Keeps the packet as it came, without parsing it, and its properties in a table of their own.
class MetadataAccess final : public CVoUnknown<IMetadataAccess> {
public:
    using CVoUnknown::CVoUnknown;

    void LoadFromStream(IVoStream& stream, int32_t length) override {
        const std::size_t remaining = stream.GetRemainingLength();
        // A negative length means all that remains, and a larger one is cut to it: with 100 bytes
        // left, -1 gives 100, 40 gives 40 and 500 gives 100. The sign is tested first, because -1
        // as an unsigned size would be huge.
        std::string packet(length < 0 ? remaining : std::min<std::size_t>(length, remaining), '\0');
        stream.XferBytes(packet.data(), packet.size());
        Store(packet_, packet);
        // A new packet raises these three flags again, whatever they were before; other bits keep
        // their state.
        for (const Flag flag : {Flag::kNeedsTimeStamp, Flag::kNeedsNewInstanceID, Flag::kNeedsExport}) {
            SetFlag(flag, true);
        }
    }
    const std::string& GetPacket() const override { return packet_; }

    bool GetFlag(Flag flag) const override { return flags_ & static_cast<int32_t>(flag); }
    void SetFlag(Flag flag, bool isSet) override {
        const auto bit = static_cast<int32_t>(flag);
        // With flags of 5 and a bit of 4, setting gives 5 again and clearing gives 1.
        Store(flags_, isSet ? flags_ | bit : flags_ & ~bit);
    }

    std::optional<VoString> GetNamespaceURI(const VoString& prefix) const override {
        const auto found = std::ranges::find(namespaces_, prefix, &Namespace::prefix);
        // An unknown prefix gives nullopt, which differs from a prefix registered with an empty
        // URI.
        return found == namespaces_.end() ? std::nullopt : std::optional(found->uri);
    }

    bool DoesPropertyExist(const VoString& nameSpace, const VoString& property) const override {
        return Find(nameSpace, property) != nullptr;
    }

    bool GetProperty(const VoString& nameSpace, const VoString& property, VoString& value,
                     uint32_t& kind) const override {
        const Property* found = Find(nameSpace, property);
        // On a miss, the caller's value and kind are left untouched.
        if (!found) return false;
        value = found->value;
        kind = found->kind;
        return true;
    }

    // Tries the specific language, then the first entry that begins with the generic one, then the
    // entry set first. With "x-default", "en-US" and "de-DE" set in that order, "en" with "en-GB"
    // finds "en-US", and "fr" with "fr-FR" ends at "x-default". The caller learns from `language`
    // which one it got.
    bool GetLocalizedText(const VoString& nameSpace, const VoString& property, const VoString& genericLanguage,
                          const VoString& specificLanguage, VoString& language, VoString& value) const override {
        const Property* found = Find(nameSpace, property);
        // From here on there is at least one text, which the last fallback needs.
        if (!found || !(found->kind & kLanguageAlternatives) || found->texts.empty()) return false;
        auto text = std::ranges::find(found->texts, specificLanguage, &LocalizedText::language);
        // An empty generic language would be a prefix of every entry, so it is not searched for.
        if (text == found->texts.end() && !genericLanguage.IsEmpty()) {
            text = std::ranges::find_if(found->texts, [&](const LocalizedText& each) {
                return each.language.Text().starts_with(genericLanguage.Text());
            });
        }
        if (text == found->texts.end()) text = found->texts.begin();
        language = text->language;
        value = text->text;
        return true;
    }

    void RegisterNamespace(const VoString& prefix, const VoString& nameSpace) override {
        auto namespaces = namespaces_;
        const auto found = std::ranges::find(namespaces, prefix, &Namespace::prefix);
        if (found == namespaces.end()) {
            namespaces.push_back({prefix, nameSpace});
        } else {
            // A prefix has one URI at a time, so registering it again replaces the old one.
            found->uri = nameSpace;
        }
        Store(namespaces_, namespaces);
    }

    void SetProperty(const VoString& nameSpace, const VoString& property, const VoString& value,
                     uint32_t kind) override {
        // Only the plain value and the kind are replaced; language texts that the entry already
        // has stay in it.
        Change(nameSpace, property, [&](Property& entry) {
            entry.value = value;
            entry.kind = kind;
        });
    }

    void SetLocalizedText(const VoString& nameSpace, const VoString& property, const VoString& language,
                          const VoString& value) override {
        Change(nameSpace, property, [&](Property& entry) {
            // The bits are added to the kind, not put in its place, because GetLocalizedText
            // refuses a property without kLanguageAlternatives.
            entry.kind |= kArray | kLanguageAlternatives;
            const auto found = std::ranges::find(entry.texts, language, &LocalizedText::language);
            if (found == entry.texts.end()) {
                entry.texts.push_back({language, value});
            } else {
                found->text = value;
            }
        });
    }

    // The order of these calls is the stored format, so a field moved or added here changes how
    // existing data is read.
    void ReadWrite(IVoStream& stream) {
        // Sized before the bytes are moved, so that the buffer has room for what XferBytes puts
        // there when reading.
        packet_.resize(stream.XferCount(packet_.size(), 1));
        stream.XferBytes(packet_.data(), packet_.size());
        stream.XferInt32(flags_);
        stream.XferList(namespaces_, 2 * kLeastString, [&](Namespace& entry) {
            entry.prefix.ReadWrite(stream);
            entry.uri.ReadWrite(stream);
        });
        // The least size of one entry is 26 bytes: three strings of 6, the kind, and 4 more for
        // the count of its texts.
        stream.XferList(properties_, 3 * kLeastString + 2 * sizeof(int32_t), [&](Property& entry) {
            entry.nameSpace.ReadWrite(stream);
            entry.name.ReadWrite(stream);
            entry.value.ReadWrite(stream);
            stream.XferAs<int32_t>(entry.kind);
            stream.XferList(entry.texts, 2 * kLeastString, [&](LocalizedText& text) {
                text.language.ReadWrite(stream);
                text.text.ReadWrite(stream);
            });
        });
    }

private:
    /// A flag and a count.
    static constexpr std::size_t kLeastString = sizeof(int16_t) + sizeof(int32_t);

    struct Namespace {
        VoString prefix;
        VoString uri;
        bool operator==(const Namespace&) const = default;
    };
    struct LocalizedText {
        VoString language;
        VoString text;
        bool operator==(const LocalizedText&) const = default;
    };
    struct Property {
        VoString nameSpace;
        VoString name;
        VoString value;
        uint32_t kind = kSimple;
        std::vector<LocalizedText> texts;
        bool operator==(const Property&) const = default;
    };

    // Namespace and name together are the key. The pointer leads into properties_, so it must not
    // be kept across a change of the table.
    const Property* Find(const VoString& nameSpace, const VoString& property) const {
        const auto found = std::ranges::find_if(
            properties_, [&](const Property& entry) { return entry.nameSpace == nameSpace && entry.name == property; });
        return found == properties_.end() ? nullptr : &*found;
    }

    // Edits the entry in a copy of the table, making an empty simple one first if there is none.
    // `edit` gets a reference into that copy, which is good only during the call.
    template <class Edit>
    void Change(const VoString& nameSpace, const VoString& property, Edit edit) {
        auto properties = properties_;
        auto found = std::ranges::find_if(
            properties, [&](const Property& entry) { return entry.nameSpace == nameSpace && entry.name == property; });
        if (found == properties.end())
            found = properties.insert(properties.end(), Property{nameSpace, property, {}, kSimple, {}});
        edit(*found);
        Store(properties_, properties);
    }

    std::string packet_;
    int32_t flags_ = 0;
    std::vector<Namespace> namespaces_;
    std::vector<Property> properties_;
};

class MetadataReference final : public CValueData<IMetadataReference> {
public:
    using CValueData::CValueData;

    // Goes through Store, as the setters of MetadataAccess do.
    void Set(UID metadata) override { Store(value_, metadata); }
    void ReadWrite(IVoStream& stream) { stream.XferObject(value_); }
};

using MetadataBuffer = CValueData<IMetadataBuffer>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(MetadataAccess);
DEFINE_HOST_IMPLEMENTATION(MetadataReference);
DEFINE_HOST_IMPLEMENTATION(MetadataBuffer);
