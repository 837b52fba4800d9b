#include <string>
#include <unordered_map>

#include "attributes/AttributeClass.h"
#include "attributes/AttributeValues.h"
#include "attributes/PrivateIDs.h"
#include "database/MemoryStream.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// Remembers the attributes that were made lately, so that items with equal values share one boss, also after undo
/// and in a document that was opened.
class AttributePool final : public CVoUnknown<IVoUnknown> {
public:
    static constexpr VoIID kIID = IID_IATTRIBUTEPOOL;

    using CVoUnknown::CVoUnknown;

    Attribute Intern(ClassID attributeClass, AttributeValue value) {
        if (byBytes_.size() >= kCapacity) byBytes_.clear();
        Attribute& attribute = byBytes_[BytesOf(attributeClass, value)];
        if (!attribute) {
            attribute = CreateObject<IGraphicAttributeInfo>(attributeClass);
            attribute->SetValue(std::move(value));
            attribute->Share();
        }
        return attribute;
    }

private:
    static constexpr std::size_t kCapacity = 4096;

    /// Values that differ by less than the tolerance stay apart: undo restores exact bytes.
    static std::string BytesOf(ClassID attributeClass, AttributeValue& value) {
        std::string bytes;
        WriteStream stream(bytes);
        stream.XferID(attributeClass);
        XferValue(stream, value);
        return bytes;
    }

    std::unordered_map<std::string, Attribute> byBytes_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(AttributePool);

Attribute MakeAttribute(ClassID attributeClass, const AttributeValue& value) {
    const AttributeClass* described = FindAttributeClass(attributeClass);
    if (!described || described->initial.index() != value.index()) return nullptr;
    return Utils<AttributePool>()->Intern(attributeClass, value);
}
