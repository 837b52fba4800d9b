#include "pageitems/basic/adornments/AdornmentBuckets.h"

#include <algorithm>
#include <array>
#include <bit>

#include "host/drawing/DrawOrder.h"
#include "host/objectmodel/Assert.h"

namespace {

using Entry = AdornmentBuckets::Entry;
using SharedEntries = std::shared_ptr<const std::vector<Entry>>;

/// Enough for a new frame's standard adornments.
constexpr std::size_t kUsualEntryCount = 6;

/// The same to the bit, as the stored bytes are: 0 and -0 are not.
bool IsSame(const Entry& a, const Entry& b) {
    return a.bucket == b.bucket && a.adornment == b.adornment &&
           std::bit_cast<uint64_t>(double(a.priority)) == std::bit_cast<uint64_t>(double(b.priority));
}

/// The last insertions made, each with the arrays before and after, which it holds: an insertion that was made before
/// takes the array that it made then. Enough for the adds of a new frame's standard adornments and handles.
class RecentInsertions {
public:
    SharedEntries Insert(const SharedEntries& before, std::ptrdiff_t index, const Entry& entry) {
        // Items tend to be filled alike, one after the other, so the search starts after the last one found.
        for (std::size_t turn = 1; turn <= made_.size(); ++turn) {
            const std::size_t at = (last_ + turn) % made_.size();
            const Insertion& made = made_[at];
            if (made.after && made.before == before && made.index == index && IsSame(made.entry, entry)) {
                last_ = at;
                return made.after;
            }
        }
        auto after = std::make_shared<std::vector<Entry>>();
        after->reserve(std::max(kUsualEntryCount, (before ? before->size() : 0) + 1));
        if (before) after->assign(before->begin(), before->end());
        after->insert(after->begin() + index, entry);
        last_ = next_;
        made_[next_] = {before, index, entry, after};
        next_ = (next_ + 1) % made_.size();
        return after;
    }

private:
    struct Insertion {
        SharedEntries before;
        std::ptrdiff_t index = 0;
        Entry entry;
        SharedEntries after;
    };

    std::array<Insertion, 16> made_;
    std::size_t next_ = 0;  ///< The oldest, which the next new insertion replaces.
    std::size_t last_ = made_.size() - 1;
};

RecentInsertions& Insertions() {
    static RecentInsertions insertions;
    return insertions;
}

const std::vector<Entry> kNoEntries;

bool IsAscendingLocation(int32_t bucket) {
    using enum AdornmentDrawOrder;
    constexpr AdornmentDrawOrder kAscending =
        kBeforeShape | kUnderlay | kBeforeBody | kBeforeFill | kBeforeContent | kUnderStroke | kBeforeStroke;
    return static_cast<int32_t>(kAscending) & 1 << bucket;
}

}  // namespace

const std::vector<Entry>& AdornmentBuckets::Entries() const { return entries_ ? *entries_ : kNoEntries; }

bool AdornmentBuckets::Contains(int32_t bucket, ClassID adornment) const {
    return Find(bucket, adornment) != Entries().end();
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
    InsertAt(std::find_if(HeadOf(entry.bucket), Entries().cend(), follows), entry);
}

void AdornmentBuckets::InsertFirst(const Entry& entry) { InsertAt(HeadOf(entry.bucket), entry); }

void AdornmentBuckets::Remove(int32_t bucket, ClassID adornment) {
    const auto index = Find(bucket, adornment) - Entries().cbegin();
    if (index < cursorEntry_) --cursorEntry_;
    auto after = std::make_shared<std::vector<Entry>>(Entries());
    after->erase(after->begin() + index);
    entries_ = after->empty() ? nullptr : std::move(after);
}

bool AdornmentBuckets::Begin(int32_t drawOrder) {
    const auto bits = static_cast<uint32_t>(drawOrder);
    const uint32_t allBits = (1U << bucketCount_) - 1;
    cursorOnAll_ = bits == allBits;
    const bool isValid = cursorOnAll_ || (std::has_single_bit(bits) && bits < allBits);
    if (isValid) cursorBucket_ = std::countr_zero(bits);
    cursorEntry_ = static_cast<int32_t>(HeadOf(cursorBucket_) - Entries().cbegin());
    return isValid;
}

std::optional<ClassID> AdornmentBuckets::Next() {
    const bool atEnd = cursorEntry_ == EntryCount();
    const std::vector<Entry>& entries = Entries();
    if (cursorOnAll_) cursorBucket_ = atEnd ? bucketCount_ - 1 : entries[cursorEntry_].bucket;
    if (atEnd || entries[cursorEntry_].bucket != cursorBucket_) return std::nullopt;
    return entries[cursorEntry_++].adornment;
}

AdornmentBuckets::Position AdornmentBuckets::HeadOf(int32_t bucket) const {
    return std::ranges::lower_bound(Entries(), bucket, {}, &Entry::bucket);
}

AdornmentBuckets::Position AdornmentBuckets::Find(int32_t bucket, ClassID adornment) const {
    return std::ranges::find_if(
        Entries(), [&](const Entry& entry) { return entry.bucket == bucket && entry.adornment == adornment; });
}

void AdornmentBuckets::InsertAt(Position position, const Entry& entry) {
    const auto index = position - Entries().cbegin();
    if (index <= cursorEntry_) ++cursorEntry_;
    entries_ = Insertions().Insert(entries_, index, entry);
}
