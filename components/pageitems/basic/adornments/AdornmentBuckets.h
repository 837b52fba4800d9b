#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/objectmodel/IDType.h"
#include "host/values/VoReal.h"

/// Adornment classes by the moment at which they draw: bucket i is for the draw order 1 << i. An item has about one
/// entry for every three buckets, so they all lie in one array. Items that hold the same entries, as every new frame
/// does, share the array until one of them changes.
class AdornmentBuckets {
public:
    struct Entry {
        int32_t bucket = 0;
        ClassID adornment;
        VoReal priority = 0;
    };

    explicit AdornmentBuckets(int32_t bucketCount) : bucketCount_(bucketCount) {}

    int32_t BucketCount() const { return bucketCount_; }
    int32_t EntryCount() const { return static_cast<int32_t>(Entries().size()); }

    /// By bucket, and within each in its own order.
    const std::vector<Entry>& Entries() const;

    bool Contains(int32_t bucket, ClassID adornment) const;

    /// By priority, ahead of its equals. Reports a class that the bucket holds already, and leaves it at that.
    void InsertSorted(const Entry& entry);
    void InsertFirst(const Entry& entry);

    /// Takes out the class's first entry in the bucket, which must hold one.
    void Remove(int32_t bucket, ClassID adornment);

    /// Starts the cursor on the bucket of a single draw order, or on all of them. For any other `drawOrder` it starts
    /// over on the bucket where it last was, and the answer is false.
    bool Begin(int32_t drawOrder);

    /// None at the end.
    std::optional<ClassID> Next();

private:
    using Position = std::vector<Entry>::const_iterator;

    Position HeadOf(int32_t bucket) const;
    Position Find(int32_t bucket, ClassID adornment) const;
    void InsertAt(Position position, const Entry& entry);

    std::shared_ptr<const std::vector<Entry>> entries_;  ///< Nil while empty.
    int32_t bucketCount_;
    int32_t cursorBucket_ = 0;
    int32_t cursorEntry_ = 0;
    bool cursorOnAll_ = false;
};
