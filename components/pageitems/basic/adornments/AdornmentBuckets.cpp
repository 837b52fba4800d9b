#include "pageitems/basic/adornments/AdornmentBuckets.h"

#include <algorithm>
#include <bit>

#include "host/drawing/DrawOrder.h"
#include "host/objectmodel/Assert.h"

namespace {

/// Enough for a new frame's standard adornments.
constexpr std::size_t kUsualEntryCount = 6;

bool IsAscendingLocation(int32_t bucket) {
    using enum AdornmentDrawOrder;
    constexpr AdornmentDrawOrder kAscending =
        kBeforeShape | kUnderlay | kBeforeBody | kBeforeFill | kBeforeContent | kUnderStroke | kBeforeStroke;
    return static_cast<int32_t>(kAscending) & 1 << bucket;
}

}  // namespace

bool AdornmentBuckets::Contains(int32_t bucket, ClassID adornment) const {
    return Find(bucket, adornment) != entries_.end();
}

void AdornmentBuckets::InsertSorted(const Entry& entry) {
    if (!Verify(!Contains(entry.bucket, entry.adornment), "false")) return;
    const bool ascending = IsAscendingLocation(entry.bucket);
    const auto follows = [&](const Entry& other) {
        // Priorities compare in single precision, though they are stored in double.
        const auto own = static_cast<float>(entry.priority);
        const auto others = static_cast<float>(other.priority);
        return other.bucket != entry.bucket || (ascending ? others >= own : others <= own);
    };
    InsertAt(std::find_if(HeadOf(entry.bucket), entries_.cend(), follows), entry);
}

void AdornmentBuckets::InsertFirst(const Entry& entry) { InsertAt(HeadOf(entry.bucket), entry); }

void AdornmentBuckets::Remove(int32_t bucket, ClassID adornment) {
    const Position position = Find(bucket, adornment);
    if (position - entries_.cbegin() < cursorEntry_) --cursorEntry_;
    entries_.erase(position);
}

bool AdornmentBuckets::Begin(int32_t drawOrder) {
    const auto bits = static_cast<uint32_t>(drawOrder);
    const uint32_t allBits = (1U << bucketCount_) - 1;
    cursorOnAll_ = bits == allBits;
    const bool isValid = cursorOnAll_ || (std::has_single_bit(bits) && bits < allBits);
    if (isValid) cursorBucket_ = std::countr_zero(bits);
    cursorEntry_ = static_cast<int32_t>(HeadOf(cursorBucket_) - entries_.cbegin());
    return isValid;
}

std::optional<ClassID> AdornmentBuckets::Next() {
    const bool atEnd = cursorEntry_ == EntryCount();
    if (cursorOnAll_) cursorBucket_ = atEnd ? bucketCount_ - 1 : entries_[cursorEntry_].bucket;
    if (atEnd || entries_[cursorEntry_].bucket != cursorBucket_) return std::nullopt;
    return entries_[cursorEntry_++].adornment;
}

AdornmentBuckets::Position AdornmentBuckets::HeadOf(int32_t bucket) const {
    return std::ranges::lower_bound(entries_, bucket, {}, &Entry::bucket);
}

AdornmentBuckets::Position AdornmentBuckets::Find(int32_t bucket, ClassID adornment) const {
    return std::ranges::find_if(
        entries_, [&](const Entry& entry) { return entry.bucket == bucket && entry.adornment == adornment; });
}

void AdornmentBuckets::InsertAt(Position position, const Entry& entry) {
    const auto index = position - entries_.cbegin();
    if (index <= cursorEntry_) ++cursorEntry_;
    entries_.reserve(kUsualEntryCount);
    entries_.insert(entries_.begin() + index, entry);
}
