#include <map>
#include <string>
#include <unordered_map>

#include "attributes/AttributeClass.h"
#include "attributes/AttributeValues.h"
#include "attributes/PrivateIDs.h"
#include "database/MemoryStream.h"
#include "host/attributes/IStrokeStyleList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/document/IDocument.h"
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

    const AttributeBossList& Defaults(IDataBase* database) {
        const UID none = Utils<ISwatchUtils>()->GetNoneSwatchUID(database);
        const auto styles = QueryPreferences<IStrokeStyleList>(database);
        const UID solid = styles ? styles->GetStrokeType(kSolidStrokeBoss).style : UID();
        const auto [held, isNew] = defaults_.try_emplace({none, solid});
        if (isNew) {
            for (const AttributeClass& attributeClass : AllAttributeClasses()) {
                if (attributeClass.IsAbsentByDefault()) continue;
                held->second.ApplyAttribute(Intern(attributeClass.id, DefaultValue(attributeClass, database)));
            }
        }
        return held->second;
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
    std::map<std::pair<UID, UID>, AttributeBossList> defaults_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(AttributePool);

Attribute MakeAttribute(ClassID attributeClass, const AttributeValue& value) {
    const AttributeClass* described = FindAttributeClass(attributeClass);
    if (!described || described->initial.index() != value.index()) return nullptr;
    return Utils<AttributePool>()->Intern(attributeClass, value);
}

AttributeValue DefaultValue(const AttributeClass& attributeClass, IDataBase* database) {
    if (std::holds_alternative<UID>(attributeClass.initial)) return Utils<ISwatchUtils>()->GetNoneSwatchUID(database);
    if (std::holds_alternative<StrokeType>(attributeClass.initial)) {
        if (const auto styles = QueryPreferences<IStrokeStyleList>(database)) {
            return styles->GetStrokeType(kSolidStrokeBoss);
        }
    }
    return attributeClass.initial;
}

const AttributeBossList& DefaultAttributes(IDataBase* database) { return Utils<AttributePool>()->Defaults(database); }
