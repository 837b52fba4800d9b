/*
 * Keeps an element's attributes as a list of name and value pairs, searched from the front. Reads
 * go through Find on the list itself, while a set edits a copy and gives it to Store. A vector
 * rather than a map keeps the order, also through the stream.
 */
#include <algorithm>
#include <vector>

#include "host/metadata/Metadata.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// The attributes of an element in the order they were first set, each name once.
class XMLElementAttributes final : public CVoUnknown<IXMLElementAttributes> {
public:
    using CVoUnknown::CVoUnknown;

    bool HasAttribute(const VoString& name) const override { return Find(name) != attributes_.end(); }

    // A missing attribute reads as an empty string, just like one set to empty; HasAttribute tells
    // them apart.
    VoString GetAttributeValue(const VoString& name) const override {
        const auto found = Find(name);
        return found == attributes_.end() ? VoString() : found->value;
    }

    void SetAttributeValue(const VoString& name, const VoString& value) override {
        auto attributes = attributes_;
        const auto found = std::ranges::find(attributes, name, &Attribute::name);
        if (found == attributes.end()) {
            attributes.push_back({name, value});
        } else {
            // An existing attribute keeps its place in the list and changes only its value.
            found->value = value;
        }
        Store(attributes_, attributes);
    }

    void ReadWrite(IVoStream& stream) {
        // Two strings of at least 6 bytes each make 12 the least size of an attribute. Name comes
        // before value in the stored form.
        stream.XferList(attributes_, 2 * kLeastString, [&](Attribute& attribute) {
            attribute.name.ReadWrite(stream);
            attribute.value.ReadWrite(stream);
        });
    }

private:
    /// A flag and a count.
    static constexpr std::size_t kLeastString = sizeof(int16_t) + sizeof(int32_t);

    struct Attribute {
        VoString name;
        VoString value;
        bool operator==(const Attribute&) const = default;
    };

    std::vector<Attribute>::const_iterator Find(const VoString& name) const {
        return std::ranges::find(attributes_, name, &Attribute::name);
    }

    std::vector<Attribute> attributes_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(XMLElementAttributes);
