#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

/// A table from IDs to values, made once and never changed, found by open addressing: the object model's hottest
/// look-ups, an interface of a boss and the class of a new object, read a bucket or two side by side. ID 0 marks an
/// empty bucket, whose value is the one given for none. `kShift` picks which bits of the hash choose the bucket: the
/// class table takes lower bits than the interface table, with which new objects found their class in fewer probes.
template <class ID, class Value, int kShift = 16>
class IDTable {
public:
    /// Room for `count` entries, with `spread` times as many buckets or more.
    IDTable(std::size_t count, std::size_t spread, Value none)
        : buckets_(std::bit_ceil(spread * count + 1), Bucket{ID{}, none}),
          mask_(static_cast<uint32_t>(buckets_.size() - 1)) {}

    /// An ID given once only.
    void Add(ID id, Value value) {
        uint32_t at = BucketOf(id);
        while (buckets_[at].id) at = (at + 1) & mask_;
        buckets_[at] = {id, value};
    }

    /// The value given for none when the table has no such ID.
    Value Find(ID id) const {
        for (uint32_t at = BucketOf(id);; at = (at + 1) & mask_) {
            if (buckets_[at].id == id || !buckets_[at].id) return buckets_[at].value;
        }
    }

private:
    struct Bucket {
        ID id;
        Value value;
    };

    uint32_t BucketOf(ID id) const { return (id.Get() * 0x9E3779B1u >> kShift) & mask_; }

    std::vector<Bucket> buckets_;
    uint32_t mask_;
};
