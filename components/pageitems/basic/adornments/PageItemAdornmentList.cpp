#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "host/drawing/IAdornmentHandleShape.h"
#include "host/drawing/IAdornmentShape.h"
#include "host/items/IPageItemCache.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/adornments/IPageItemAdornmentList.h"
#include "pageitems/basic/adornments/AdornmentBuckets.h"

namespace {

using Entry = AdornmentBuckets::Entry;

constexpr int32_t kAdornmentBucketCount = 14;
constexpr int32_t kHandleBucketCount = 2;

/// Calls `visit(bucket)` for each bucket that `drawOrders` has the bit of.
template <class Orders, class Visit>
void ForEachBucket(const AdornmentBuckets& buckets, Orders drawOrders, Visit visit) {
    for (int32_t bucket = 0; bucket < buckets.BucketCount(); ++bucket) {
        if (static_cast<int32_t>(drawOrders) & 1 << bucket) visit(bucket);
    }
}

template <class Shape>
InterfacePtr<Shape> CreateNext(AdornmentBuckets& buckets) {
    // A stored class 0 ends the walk, as the end does.
    while (const ClassID adornment = buckets.Next().value_or(kInvalidClass)) {
        if (auto shape = CreateObject<Shape>(adornment)) return shape;
    }
    return nullptr;
}

template <class Shape>
InterfacePtr<IAdornmentIterator> CreateRemaining(AdornmentBuckets& buckets, bool uniqueClasses) {
    auto iterator = CreateObject<IAdornmentIterator>(kAdornmentIteratorBoss);
    while (const auto shape = CreateNext<Shape>(buckets)) {
        if (!uniqueClasses || !iterator->ContainsClass(GetClass(shape))) iterator->Append(shape);
    }
    return iterator;
}

enum class Priorities { kStored, kNone };

/// Transfers a count and that many records. When reading, `insert` puts them into the emptied buckets.
void XferBuckets(IVoStream& stream, AdornmentBuckets& buckets, Priorities priorities,
                 void (AdornmentBuckets::*insert)(const Entry&)) {
    const bool withPriorities = priorities == Priorities::kStored;
    const std::size_t recordSize = sizeof(int32_t) + sizeof(ClassID) + (withPriorities ? sizeof(VoReal) : 0);
    const auto xfer = [&](Entry& record) {
        stream.XferInt32(record.bucket);
        stream.XferID(record.adornment);
        if (withPriorities) stream.XferReal(record.priority);
    };
    if (stream.IsWriting()) {
        // As `XferList` writes them, without a copy of the list.
        stream.XferCount(buckets.Entries().size(), recordSize);
        for (Entry record : buckets.Entries()) {
            if (stream.HasFailed()) break;
            xfer(record);
        }
        return;
    }
    std::vector<Entry> records;
    stream.XferList(records, recordSize, xfer);
    // Priorities compare in single precision: one without such a value would have no steady place.
    const auto comparable = [](const Entry& record) {
        return std::abs(record.priority) <= std::numeric_limits<float>::max();
    };
    if (!std::ranges::all_of(records, comparable)) {
        stream.Fail();
        records.clear();
    }

    buckets = AdornmentBuckets(buckets.BucketCount());
    // Backwards, since each goes ahead of its equals.
    for (const Entry& record : records | std::views::reverse) {
        if (record.bucket >= 0 && record.bucket < buckets.BucketCount()) (buckets.*insert)(record);
    }
}

class PageItemAdornmentList final : public CVoUnknown<IPageItemAdornmentList> {
public:
    using CVoUnknown::CVoUnknown;

    void AddAdornment(ClassID adornment) override {
        Add<IAdornmentShape>(adornments_, adornment, [&](int32_t bucket, const IAdornmentShape& shape) {
            adornments_.InsertSorted({bucket, adornment, shape.GetPriority()});
        });
    }
    void AddHandleAdornment(ClassID adornment) override {
        Add<IAdornmentHandleShape>(handles_, adornment, [&](int32_t bucket, const IAdornmentHandleShape&) {
            handles_.InsertFirst({bucket, adornment});
        });
    }

    void RemoveAdornment(ClassID adornment) override { Remove<IAdornmentShape>(adornments_, adornment); }
    void RemoveHandleAdornment(ClassID adornment) override { Remove<IAdornmentHandleShape>(handles_, adornment); }

    int32_t GetAdornmentCount() const override { return adornments_.EntryCount(); }
    int32_t GetHandleAdornmentCount() const override { return handles_.EntryCount(); }

    bool HasAdornment(ClassID adornment, AdornmentDrawOrder order) override {
        return CreateAdornmentIterator(order, true)->ContainsClass(adornment);
    }
    bool HasHandleAdornment(ClassID adornment, HandleDrawOrder order) override {
        return CreateHandleAdornmentIterator(order)->ContainsClass(adornment);
    }

    InterfacePtr<IAdornmentIterator> CreateAdornmentIterator(AdornmentDrawOrder order, bool uniqueClasses) override {
        BeginIteration(order);
        return CreateRemaining<IAdornmentShape>(adornments_, uniqueClasses);
    }
    InterfacePtr<IAdornmentIterator> CreateHandleAdornmentIterator(HandleDrawOrder order) override {
        BeginHandleIteration(order);
        return CreateRemaining<IAdornmentHandleShape>(handles_, false);
    }

    void BeginIteration(AdornmentDrawOrder order) override {
        Verify(adornments_.Begin(static_cast<int32_t>(order)),
               "Bad draw order bits.  Is the above switch in sink with IAdornmentShape enum??");
    }
    void BeginHandleIteration(HandleDrawOrder order) override {
        Verify(handles_.Begin(static_cast<int32_t>(order)),
               "Bad draw order bits.  Is the above switch in sync with IAdornmentShape enum??");
    }

    InterfacePtr<IAdornmentShape> GetNextAdornment() override { return CreateNext<IAdornmentShape>(adornments_); }
    InterfacePtr<IAdornmentHandleShape> GetNextHandleAdornment() override {
        return CreateNext<IAdornmentHandleShape>(handles_);
    }

    void ReadWrite(IVoStream& stream) {
        XferBuckets(stream, adornments_, Priorities::kStored, &AdornmentBuckets::InsertSorted);
        XferBuckets(stream, handles_, Priorities::kNone, &AdornmentBuckets::InsertFirst);
    }

private:
    /// Calls `insert(bucket, shape)` for each bucket that the class draws in.
    template <class Shape, class Insert>
    void Add(const AdornmentBuckets& buckets, ClassID adornment, Insert insert) {
        if (adornment) PreDirty();
        if (const auto shape = CreateObject<Shape>(adornment)) {
            ForEachBucket(buckets, shape->GetDrawOrderBits(), [&](int32_t bucket) { insert(bucket, *shape); });
        }
        InvalidateCachesOf(this);
    }

    template <class Shape>
    void Remove(AdornmentBuckets& buckets, ClassID adornment) {
        Verify(bool(adornment), "Attempting to remove kInvalidClass ID");
        const auto shape = CreateObject<Shape>(adornment);
        using Orders = decltype(shape->GetDrawOrderBits());
        ForEachBucket(buckets, shape ? shape->GetDrawOrderBits() : Orders::kAll, [&](int32_t bucket) {
            if (!buckets.Contains(bucket, adornment)) return;
            PreDirty();
            buckets.Remove(bucket, adornment);
        });
        InvalidateCachesOf(this);
    }

    AdornmentBuckets adornments_{kAdornmentBucketCount};
    AdornmentBuckets handles_{kHandleBucketCount};
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemAdornmentList, kPageItemAdornmentListImpl);
