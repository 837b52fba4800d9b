#include "host/attributes/AttributeBossList.h"

#include <algorithm>

#include "attributes/AttributeClass.h"
#include "attributes/AttributeValues.h"
#include "host/values/IVoStream.h"

namespace {

void WriteAttribute(IVoStream& stream, const IGraphicAttributeInfo& attribute) {
    ClassID attributeClass = GetClass(&attribute);
    AttributeValue value = attribute.GetValue();
    stream.XferID(attributeClass);
    XferValue(stream, value);
}

/// Nil for damaged data.
Attribute ReadAttribute(IVoStream& stream) {
    ClassID attributeClass;
    stream.XferID(attributeClass);
    const AttributeClass* described = FindAttributeClass(attributeClass);
    if (!described) return nullptr;
    AttributeValue value = described->initial;
    XferValue(stream, value);
    return IsFinite(value) ? MakeAttribute(attributeClass, value) : nullptr;
}

}  // namespace

AttributeBossList::AttributeBossList(std::initializer_list<Attribute> attributes) {
    for (const Attribute& attribute : attributes) ApplyAttribute(attribute);
}

const IGraphicAttributeInfo* AttributeBossList::At(int32_t index) const {
    return index >= 0 && index < CountBosses() ? attributes_[index].get() : nullptr;
}

const IGraphicAttributeInfo* AttributeBossList::Find(ClassID attributeClass) const {
    for (const Attribute& attribute : attributes_) {
        if (GetClass(attribute) == attributeClass) return attribute;
    }
    return nullptr;
}

const AttributeValue* AttributeBossList::FindValue(ClassID attributeClass) const {
    const IGraphicAttributeInfo* attribute = Find(attributeClass);
    return attribute ? &attribute->GetValue() : nullptr;
}

bool AttributeBossList::ContainsExact(const IGraphicAttributeInfo& attribute) const {
    const AttributeValue* held = FindValue(GetClass(&attribute));
    return held && AreSameValue(*held, attribute.GetValue());
}

void AttributeBossList::ApplyAttribute(const IVoUnknown* attribute) {
    Attribute applied = Query<IGraphicAttributeInfo>(attribute);
    if (!applied) return;
    applied->Share();
    const auto held =
        std::ranges::find(attributes_, GetClass(applied), [](const Attribute& other) { return GetClass(other); });
    if (held == attributes_.end()) {
        attributes_.push_back(std::move(applied));
    } else {
        *held = std::move(applied);
    }
}

void AttributeBossList::ApplyAttributes(const AttributeBossList& attributes) {
    for (const Attribute& attribute : attributes) ApplyAttribute(attribute);
}

void AttributeBossList::ClearOverride(ClassID attributeClass) {
    std::erase_if(attributes_, [&](const Attribute& attribute) { return GetClass(attribute) == attributeClass; });
}

void AttributeBossList::ClearOverrides(const AttributeBossList& attributes) {
    if (&attributes == this) return attributes_.clear();
    for (const Attribute& attribute : attributes) ClearOverride(GetClass(attribute));
}

void AttributeBossList::ReadWrite(IVoStream& stream) {
    const std::size_t count = stream.XferCount(attributes_.size(), sizeof(ClassID));
    if (stream.IsWriting()) {
        for (const Attribute& attribute : attributes_) WriteAttribute(stream, *attribute);
        return;
    }
    attributes_.clear();
    for (std::size_t i = 0; i < count && !stream.HasFailed(); ++i) {
        const Attribute attribute = ReadAttribute(stream);
        if (!attribute) stream.Fail();
        ApplyAttribute(attribute);
    }
    if (stream.HasFailed()) attributes_.clear();
}

bool AttributeBossList::operator==(const AttributeBossList& other) const {
    return CountBosses() == other.CountBosses() &&
           std::ranges::all_of(other, [&](const Attribute& attribute) { return ContainsExact(*attribute); });
}

Attribute AttributeBossUtilities::AttrDuplicate(const IVoUnknown* attribute) {
    const Attribute original = Query<IGraphicAttributeInfo>(attribute);
    if (!original) return nullptr;
    Attribute copy = CreateObject<IGraphicAttributeInfo>(GetClass(original));
    copy->SetValue(original->GetValue());
    return copy;
}

AttributeBossList AttributeBossUtilities::FindUniqueAttributes(const AttributeBossList& first,
                                                               const AttributeBossList& second) {
    AttributeBossList unique;
    for (const Attribute& attribute : first) {
        if (!second.ContainsExact(*attribute)) unique.ApplyAttribute(attribute);
    }
    return unique;
}
