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
    return index >= 0 && index < CountBosses() ? entries_[index].attribute.get() : nullptr;
}

std::ptrdiff_t AttributeBossList::IndexOf(ClassID attributeClass, std::size_t from) const {
    const auto isOfClass = [&](const Entry& entry) { return entry.attributeClass == attributeClass; };
    from = std::min(from, entries_.size());
    auto held = std::find_if(entries_.begin() + from, entries_.end(), isOfClass);
    if (held == entries_.end()) {
        held = std::find_if(entries_.begin(), entries_.begin() + from, isOfClass);
        if (held == entries_.begin() + from) return -1;
    }
    return held - entries_.begin();
}

const IGraphicAttributeInfo* AttributeBossList::Find(ClassID attributeClass) const {
    const std::ptrdiff_t index = IndexOf(attributeClass);
    return index < 0 ? nullptr : entries_[index].attribute.get();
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
        entries_[index].attribute = std::move(applied);
    } else {
        entries_.push_back({std::move(applied), attributeClass});
    }
}

void AttributeBossList::ApplyAttributes(const AttributeBossList& attributes) {
    // The other list's attributes are shared already, and its classes distinct.
    std::size_t next = 0;
    for (const Attribute& attribute : attributes) {
        const ClassID attributeClass = GetClass(attribute);
        if (const std::ptrdiff_t index = IndexOf(attributeClass, next); index >= 0) {
            entries_[index].attribute = attribute;
            next = index + 1;
        } else {
            entries_.push_back({attribute, attributeClass});
            next = entries_.size();
        }
    }
}

void AttributeBossList::ClearOverride(ClassID attributeClass) {
    if (const std::ptrdiff_t index = IndexOf(attributeClass); index >= 0) {
        entries_.erase(entries_.begin() + index);
    }
}

void AttributeBossList::ClearOverrides(const AttributeBossList& attributes) {
    if (&attributes == this) {
        entries_.clear();
        return;
    }
    for (const Attribute& attribute : attributes) ClearOverride(GetClass(attribute));
}

void AttributeBossList::ReadWrite(IVoStream& stream) {
    const std::size_t count = stream.XferCount(entries_.size(), sizeof(ClassID));
    if (stream.IsWriting()) {
        for (const Entry& entry : entries_) WriteAttribute(stream, *entry.attribute);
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
        return index >= 0 && IsSame(*entries_[index].attribute, *attribute);
    });
}

AttributeBossList AttributeBossUtilities::FindUniqueAttributes(const AttributeBossList& first,
                                                               const AttributeBossList& second) {
    AttributeBossList unique;
    std::size_t next = 0;
    for (const Attribute& attribute : first) {
        const std::ptrdiff_t index = second.IndexOf(GetClass(attribute), next);
        if (index < 0 || !IsSame(*second.entries_[index].attribute, *attribute)) {
            // The classes of `first` are distinct, and its attributes shared already.
            unique.entries_.push_back({attribute, GetClass(attribute)});
        }
        if (index >= 0) next = index + 1;
    }
    return unique;
}
