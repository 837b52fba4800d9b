#include "database/SnapshotEpochs.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

constexpr std::size_t kFirstCapacity = 64;

}  // namespace

std::size_t SnapshotEpochs::Home(const void* slot) const {
    // Slots lie a word apart, and the bosses of items made one after another close together: the multiplier spreads
    // them, and its top bits are the place.
    return static_cast<std::size_t>((std::bit_cast<uintptr_t>(slot) >> 3) * 0x9E3779B97F4A7C15ull >> shift_);
}

uint64_t& SnapshotEpochs::Of(const void* slot) {
    if (entries_ && entries_[last_].slot == slot) return entries_[last_].epoch;
    // At most half full, so that a lookup seldom goes past the line of its home.
    if (2 * (size_ + 1) > Capacity()) Grow();
    for (std::size_t at = Home(slot);; at = (at + 1) & mask_) {
        Entry& entry = entries_[at];
        if (!entry.slot) {
            entry.slot = slot;
            ++size_;
            if (takenCount_ < kMostTaken) taken_[takenCount_] = static_cast<uint32_t>(at);
            takenCount_ = std::min(takenCount_ + 1, kMostTaken + 1);
        }
        if (entry.slot == slot) {
            last_ = at;
            return entry.epoch;
        }
    }
}

void SnapshotEpochs::Erase(const void* slot) {
    if (!size_) return;
    std::size_t hole = Home(slot);
    for (; entries_[hole].slot != slot; hole = (hole + 1) & mask_) {
        if (!entries_[hole].slot) return;
    }
    // Each later entry of the run that may stand in the hole moves back into it, so that no lookup meets a gap
    // before its entry.
    for (std::size_t next = (hole + 1) & mask_; entries_[next].slot; next = (next + 1) & mask_) {
        const std::size_t home = Home(entries_[next].slot);
        if (((next - home) & mask_) >= ((next - hole) & mask_)) {
            entries_[hole] = entries_[next];
            hole = next;
        }
    }
    entries_[hole] = {};
    --size_;
}

void SnapshotEpochs::Clear() {
    if (Capacity() > 4 * size_ + kFirstCapacity) {
        entries_.reset();
        mask_ = 0;
        shift_ = 64;
    } else if (size_ && takenCount_ <= kMostTaken) {
        for (std::size_t index = 0; index < takenCount_; ++index) entries_[taken_[index]] = {};
    } else if (size_) {
        std::fill_n(entries_.get(), Capacity(), Entry{});
    }
    size_ = 0;
    last_ = 0;
    takenCount_ = 0;
}

void SnapshotEpochs::Grow() {
    const std::size_t oldCapacity = Capacity();
    const std::size_t capacity = std::max(kFirstCapacity, 2 * oldCapacity);
    const std::unique_ptr<Entry[]> old = std::exchange(entries_, std::make_unique<Entry[]>(capacity));
    mask_ = capacity - 1;
    shift_ = 64 - static_cast<unsigned>(std::countr_zero(capacity));
    last_ = 0;
    // The entries move to other places.
    if (size_) takenCount_ = kMostTaken + 1;
    for (std::size_t at = 0; at < oldCapacity; ++at) {
        if (!old[at].slot) continue;
        std::size_t place = Home(old[at].slot);
        while (entries_[place].slot) place = (place + 1) & mask_;
        entries_[place] = old[at];
    }
}
