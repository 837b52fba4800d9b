/*
 * Keeps a flat, ordered list of style UIDs with a root and a default style. Lookups scan the list
 * linearly and answer kInvalidUID or -1 when nothing matches. Names and based-on links come from
 * GetStyleName and GetBasedOnStyleUID, so matching and sorting follow whatever those return.
 */
#include "host/styles/CStyleNameTable.h"

#include <algorithm>

#include "host/values/IVoStream.h"
#include "styles/StylePaths.h"

UID CStyleNameTable::FindByName(const VoString& name) const {
    const auto found = std::ranges::find_if(styles_, [&](UID style) { return DoesStyleNameMatch(name, style); });
    return found == styles_.end() ? kInvalidUID : *found;
}

void CStyleNameTable::InsertStyle(UID style, int32_t position) {
    PreDirty();
    // In a list of three, positions -1, 3 and 4 all append, while 0 inserts in front. Duplicates
    // are not checked for.
    const bool atEnd = position < 0 || position > std::ssize(styles_);
    styles_.insert(atEnd ? styles_.end() : styles_.begin() + position, style);
}

UID CStyleNameTable::GetNthStyle(int32_t n) const {
    return n >= 0 && n < std::ssize(styles_) ? styles_[n] : kInvalidUID;
}

int32_t CStyleNameTable::GetStyleIndex(UID style) const {
    const auto found = std::ranges::find(styles_, style);
    return found == styles_.end() ? -1 : static_cast<int32_t>(found - styles_.begin());
}

bool CStyleNameTable::IsBasedOn(UID style, UID ancestor) const {
    return IsInBasedOnChain(style, ancestor, [this](UID current) { return GetBasedOnStyleUID(current); });
}

void CStyleNameTable::ReSort() {
    std::vector<UID> sorted = styles_;
    // Stable, so styles with equal names keep their relative order.
    std::ranges::stable_sort(sorted, {}, [&](UID style) { return GetStyleName(style).Text(); });
    Store(styles_, sorted);
}

bool CStyleNameTable::DoesStyleNameMatch(const VoString& name, UID style) const {
    VoString own = GetStyleName(style);
    // Compares like with like: a translated name is matched against a translated copy of the
    // style's own name.
    if (name.HasTranslated()) own.Translate();
    return own == name;
}

void CStyleNameTable::ReadWrite(IVoStream& stream) {
    stream.XferList(styles_, sizeof(UID), [&](UID& style) { stream.XferReference(style); });
    stream.XferObject(rootStyle_);
    stream.XferReference(defaultStyle_);
}

void CStyleNameTable::RemoveFromList(UID style) {
    const auto found = std::ranges::find(styles_, style);
    // An unlisted style returns before PreDirty, and the default stays as it was.
    if (found == styles_.end()) return;
    PreDirty();
    styles_.erase(found);
    if (defaultStyle_ == style) defaultStyle_ = kInvalidUID;
}
