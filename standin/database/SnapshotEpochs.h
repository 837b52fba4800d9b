#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

/// For each slot that the open step has snapshotted, the epoch of its last snapshot. A step of many objects asks for
/// several slots of each, so the table is one array, open addressed: a lookup reads one line, and an insertion
/// allocates nothing. A lookup of the slot asked for last reads nothing more.
class SnapshotEpochs {
public:
    /// The epoch of the slot's last snapshot; 0 for a slot that had none, which the table then holds.
    uint64_t& Of(const void* slot);
    void Erase(const void* slot);

    /// Empties the table. Emptying costs every place, so a table far larger than what it held starts afresh.
    void Clear();

    std::size_t Size() const { return size_; }
    std::size_t Capacity() const { return mask_ ? mask_ + 1 : 0; }

private:
    struct Entry {
        const void* slot = nullptr;  ///< Nil for a free place.
        uint64_t epoch = 0;
    };

    std::size_t Home(const void* slot) const;
    void Grow();

    std::unique_ptr<Entry[]> entries_;
    std::size_t mask_ = 0;
    unsigned shift_ = 64;
    std::size_t size_ = 0;
    std::size_t last_ = 0;  ///< The place of the last lookup, which a later one tries first.

    /// The places that were taken since the table was last emptied or grown, which are all that emptying it must
    /// clear while there are few: an erasure moves entries only into places that were taken. A step snapshots a few
    /// slots, and the table keeps room for many.
    static constexpr std::size_t kMostTaken = 16;
    std::array<uint32_t, kMostTaken> taken_;
    std::size_t takenCount_ = 0;  ///< Past `kMostTaken` when they are too many, or unknown.
};
