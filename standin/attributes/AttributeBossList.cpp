/*
 * Keeps attributes, at most one of each class, in a block that several lists may share until one
 * of them writes. Lookups go through `IndexOf` and leave the block shared; changes to entries go
 * through `OwnEntries`, `Append` or `MoveToBlock`, which copy it first when its use count is above
 * one. A new class goes to the end, and a replaced attribute keeps its place. Loops over a second
 * list pass along where the last match was, so that lists in like order are matched in about one
 * pass.
 */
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
    // The order must match `WriteAttribute`: the class comes first because it selects the initial
    // value that `XferValue` then overwrites. For an unknown class the value stays unread, so the
    // stream is no longer at the start of an entry and the caller has to give up on it.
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
    // A class given twice keeps its first place and takes the last value: A=1, B=2, A=3 becomes
    // A=3, B=2.
    for (const Attribute& attribute : attributes) ApplyAttribute(attribute);
}

// `capacity` must be at least `size_`. Entries are moved only out of a block that this list alone
// owns; other lists still read a shared one, so it is copied. Without a block the use count is 0
// and nothing is copied.
void AttributeBossList::MoveToBlock(std::size_t capacity) {
    auto block = std::make_shared<Entry[]>(capacity);
    const std::span<const Entry> entries = Entries();
    if (block_.use_count() == 1) {
        std::move(block_.get(), block_.get() + size_, block.get());
    } else {
        std::ranges::copy(entries, block.get());
    }
    block_ = std::move(block);
    capacity_ = static_cast<uint32_t>(capacity);
}

std::span<AttributeBossList::Entry> AttributeBossList::OwnEntries() {
    if (block_ && block_.use_count() > 1) MoveToBlock(capacity_);
    return {block_.get(), size_};
}

// The caller makes sure that the class is not held yet and that the attribute is shared. Capacity
// grows 0, 1, 2, 4 and so on; with room left, a shared block is still copied before the write.
void AttributeBossList::Append(Entry entry) {
    if (size_ == capacity_) {
        MoveToBlock(std::max<std::size_t>(1, 2 * std::size_t{capacity_}));
    } else if (block_.use_count() > 1) {
        MoveToBlock(capacity_);
    }
    block_[size_++] = std::move(entry);
}

void AttributeBossList::EraseAt(std::size_t index) {
    const std::span<Entry> entries = OwnEntries();
    std::move(entries.begin() + static_cast<std::ptrdiff_t>(index) + 1, entries.end(),
              entries.begin() + static_cast<std::ptrdiff_t>(index));
    // Erasing the last entry moves nothing, so without this the unused slot would keep its
    // attribute alive.
    entries.back() = {};
    --size_;
}

void AttributeBossList::Clear() {
    block_.reset();
    size_ = capacity_ = 0;
}

const IGraphicAttributeInfo* AttributeBossList::At(int32_t index) const {
    return index >= 0 && index < CountBosses() ? block_[index].attribute.get() : nullptr;
}

// Searches from `from` to the end, then from the start up to `from`, so the hint affects speed but
// never the result. It may be `size_` or more, which means a search from the start.
std::ptrdiff_t AttributeBossList::IndexOf(ClassID attributeClass, std::size_t from) const {
    const auto isOfClass = [&](const Entry& entry) { return entry.attributeClass == attributeClass; };
    const std::span<const Entry> entries = Entries();
    from = std::min<std::size_t>(from, size_);
    const auto middle = entries.begin() + static_cast<std::ptrdiff_t>(from);
    auto held = std::find_if(middle, entries.end(), isOfClass);
    if (held == entries.end()) {
        held = std::find_if(entries.begin(), middle, isOfClass);
        if (held == middle) return -1;
    }
    return held - entries.begin();
}

const IGraphicAttributeInfo* AttributeBossList::Find(ClassID attributeClass) const {
    const std::ptrdiff_t index = IndexOf(attributeClass);
    return index < 0 ? nullptr : block_[index].attribute.get();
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
        // Compared before `OwnEntries`, so that applying the very attribute already held does not
        // copy a shared block.
        if (block_[index].attribute.get() != applied.get()) OwnEntries()[index].attribute = std::move(applied);
    } else {
        Append({std::move(applied), attributeClass});
    }
}

void AttributeBossList::ApplyAttributes(const AttributeBossList& attributes) {
    // The other list's attributes are shared already, and its classes distinct. `attributes` may share this list's
    // block: that block stays as it is while this list takes one of its own.
    std::size_t next = 0;
    for (const Attribute& attribute : attributes) {
        const ClassID attributeClass = GetClass(attribute);
        if (const std::ptrdiff_t index = IndexOf(attributeClass, next); index >= 0) {
            if (block_[index].attribute.get() != attribute.get()) OwnEntries()[index].attribute = attribute;
            next = index + 1;
        } else {
            Append({attribute, attributeClass});
            next = size_;
        }
    }
}

void AttributeBossList::ClearOverride(ClassID attributeClass) {
    if (const std::ptrdiff_t index = IndexOf(attributeClass); index >= 0) EraseAt(static_cast<std::size_t>(index));
}

void AttributeBossList::ClearOverrides(const AttributeBossList& attributes) {
    // Only classes count here, not values, so a list with the same entries loses them all. For the
    // list itself the shortcut is also necessary: `EraseAt` would shift the entries under the loop
    // below.
    if (&attributes == this || SharesAttributesWith(attributes)) {
        Clear();
        return;
    }
    for (const Attribute& attribute : attributes) ClearOverride(GetClass(attribute));
}

AttributeBossList::ReadStatus AttributeBossList::ReadWrite(IVoStream& stream) {
    const std::size_t count = stream.XferCount(size_, sizeof(ClassID));
    if (stream.IsWriting()) {
        for (const Entry& entry : Entries()) WriteAttribute(stream, *entry.attribute);
        return ReadStatus::kAsStored;
    }
    // Room for what the stream announces, at most one of each class, so that a damaged count reserves no more. A block
    // of its own that is large enough is kept: undo reads the same lists again and again.
    const std::size_t room = std::min(count, AllAttributeClasses().size());
    if (block_.use_count() == 1 && capacity_ >= room) {
        // Blanking releases the old attributes. It comes before `size_` is reset, because
        // `OwnEntries` spans only `size_` entries.
        for (Entry& entry : OwnEntries()) entry = {};
        size_ = 0;
    } else {
        Clear();
        if (room > 0) MoveToBlock(room);
    }
    bool repeated = false;
    for (std::size_t i = 0; i < count && !stream.HasFailed(); ++i) {
        const Attribute attribute = ReadAttribute(stream);
        if (!attribute) stream.Fail();
        // Has to be asked before the attribute is applied, or every class would seem repeated.
        // Stored classes A, B, A leave two entries, which the caller learns from
        // `kChangedWhileRead`.
        repeated = repeated || (attribute && ContainsAttribute(GetClass(attribute)));
        ApplyAttribute(attribute);
    }
    // A failed read leaves an empty list, never the entries read so far; the caller must ask the
    // stream, as the status is then `kAsStored`.
    if (stream.HasFailed()) Clear();
    return repeated && !stream.HasFailed() ? ReadStatus::kChangedWhileRead : ReadStatus::kAsStored;
}

bool AttributeBossList::operator==(const AttributeBossList& other) const {
    if (CountBosses() != other.CountBosses()) return false;
    if (SharesAttributesWith(other)) return true;
    // With equal counts and distinct classes, finding each entry of `other` here proves both sets
    // equal in whatever order. For A, B against B, A, B is found at 1, and the search for A starts
    // at 2 and wraps to 0.
    std::size_t next = 0;
    return std::ranges::all_of(other, [&](const Attribute& attribute) {
        const std::ptrdiff_t index = IndexOf(GetClass(attribute), next);
        next = index + 1;
        return index >= 0 && IsSame(*block_[index].attribute, *attribute);
    });
}

AttributeBossList AttributeBossUtilities::FindUniqueAttributes(const AttributeBossList& first,
                                                               const AttributeBossList& second) {
    AttributeBossList unique;
    std::size_t next = 0;
    for (const Attribute& attribute : first) {
        // Keeps what `second` lacks or holds with another value: A=1, B=2, C=3 against A=1, C=4
        // gives B=2, C=3.
        const std::ptrdiff_t index = second.IndexOf(GetClass(attribute), next);
        if (index < 0 || !IsSame(*second.block_[index].attribute, *attribute)) {
            // The classes of `first` are distinct, and its attributes shared already.
            unique.Append({attribute, GetClass(attribute)});
        }
        // A miss leaves the hint alone: after B is not found, the search for C still starts at 1,
        // where it is.
        if (index >= 0) next = index + 1;
    }
    return unique;
}
