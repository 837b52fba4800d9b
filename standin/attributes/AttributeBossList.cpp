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

/// Equal values mostly share one attribute.
bool IsSame(const IGraphicAttributeInfo& a, const IGraphicAttributeInfo& b) {
    return &a == &b || AreSameValue(a.GetValue(), b.GetValue());
}

}  // namespace

AttributeBossList::AttributeBossList(std::initializer_list<Attribute> attributes) {
    for (const Attribute& attribute : attributes) ApplyAttribute(attribute);
}

const IGraphicAttributeInfo* AttributeBossList::At(int32_t index) const {
    return index >= 0 && index < CountBosses() ? attributes_[index].get() : nullptr;
}

std::ptrdiff_t AttributeBossList::IndexOf(ClassID attributeClass, std::size_t from) const {
    from = std::min(from, classes_.size());
    auto held = std::find(classes_.begin() + from, classes_.end(), attributeClass);
    if (held == classes_.end()) {
        held = std::find(classes_.begin(), classes_.begin() + from, attributeClass);
        if (held == classes_.begin() + from) return -1;
    }
    return held - classes_.begin();
}

const IGraphicAttributeInfo* AttributeBossList::Find(ClassID attributeClass) const {
    const std::ptrdiff_t index = IndexOf(attributeClass);
    return index < 0 ? nullptr : attributes_[index].get();
}

const AttributeValue* AttributeBossList::FindValue(ClassID attributeClass) const {
    const IGraphicAttributeInfo* attribute = Find(attributeClass);
    return attribute ? &attribute->GetValue() : nullptr;
}

bool AttributeBossList::ContainsExact(const IGraphicAttributeInfo& attribute) const {
    const IGraphicAttributeInfo* held = Find(GetClass(&attribute));
    return held && IsSame(*held, attribute);
}

void AttributeBossList::ApplyAttribute(const IVoUnknown* attribute) {
    Attribute applied = Query<IGraphicAttributeInfo>(attribute);
    if (!applied) return;
    applied->Share();
    const ClassID attributeClass = GetClass(applied);
    if (const std::ptrdiff_t index = IndexOf(attributeClass); index >= 0) {
        attributes_[index] = std::move(applied);
    } else {
        attributes_.push_back(std::move(applied));
        classes_.push_back(attributeClass);
    }
}

void AttributeBossList::ApplyAttributes(const AttributeBossList& attributes) {
    for (const Attribute& attribute : attributes) ApplyAttribute(attribute);
}

void AttributeBossList::ClearOverride(ClassID attributeClass) {
    if (const std::ptrdiff_t index = IndexOf(attributeClass); index >= 0) {
        attributes_.erase(attributes_.begin() + index);
        classes_.erase(classes_.begin() + index);
    }
}

void AttributeBossList::ClearOverrides(const AttributeBossList& attributes) {
    if (&attributes == this) {
        attributes_.clear();
        classes_.clear();
        return;
    }
    for (const Attribute& attribute : attributes) ClearOverride(GetClass(attribute));
}

void AttributeBossList::ReadWrite(IVoStream& stream) {
    const std::size_t count = stream.XferCount(attributes_.size(), sizeof(ClassID));
    if (stream.IsWriting()) {
        for (const Attribute& attribute : attributes_) WriteAttribute(stream, *attribute);
        return;
    }
    ClearOverrides(*this);
    for (std::size_t i = 0; i < count && !stream.HasFailed(); ++i) {
        const Attribute attribute = ReadAttribute(stream);
        if (!attribute) stream.Fail();
        ApplyAttribute(attribute);
    }
    if (stream.HasFailed()) ClearOverrides(*this);
}

bool AttributeBossList::operator==(const AttributeBossList& other) const {
    if (CountBosses() != other.CountBosses()) return false;
    std::size_t next = 0;
    return std::ranges::all_of(other, [&](const Attribute& attribute) {
        const std::ptrdiff_t index = IndexOf(GetClass(attribute), next);
        next = index + 1;
        return index >= 0 && IsSame(*attributes_[index], *attribute);
    });
}

AttributeBossList AttributeBossUtilities::FindUniqueAttributes(const AttributeBossList& first,
                                                               const AttributeBossList& second) {
    AttributeBossList unique;
    std::size_t next = 0;
    for (const Attribute& attribute : first) {
        const std::ptrdiff_t index = second.IndexOf(GetClass(attribute), next);
        if (index < 0 || !IsSame(*second.attributes_[index], *attribute)) {
            // The classes of `first` are distinct, and its attributes shared already.
            unique.attributes_.push_back(attribute);
            unique.classes_.push_back(GetClass(attribute));
        }
        if (index >= 0) next = index + 1;
    }
    return unique;
}
