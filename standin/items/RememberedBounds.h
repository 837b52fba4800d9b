#pragma once

#include <algorithm>
#include <vector>

#include "host/geometry/VoMatrix.h"
#include "host/items/IPageItemCache.h"

/// One kind of an item's bounds under the last few matrices, kept for as long as one flag of its cache stays set.
template <bool (IPageItemCache::*kIsValid)() const, void (IPageItemCache::*kSetValid)(bool)>
class RememberedBounds {
public:
    /// Calls `measure()` unless the answer is known. Without a cache nothing is remembered.
    template <class Measure>
    VoRect Get(IPageItemCache* cache, const VoMatrix& matrix, Measure measure) const {
        if (!cache) return measure();
        if (!(cache->*kIsValid)()) entries_.clear();
        const auto known = std::ranges::find(entries_, matrix.Elements(), &Entry::matrix);
        if (known != entries_.end()) return known->bounds;

        const VoRect bounds = measure();
        if (entries_.size() == kCapacity) entries_.erase(entries_.begin());
        entries_.push_back({matrix.Elements(), bounds});
        (cache->*kSetValid)(true);
        return bounds;
    }

private:
    /// Callers alternate between inner, parent and pasteboard coordinates.
    static constexpr std::size_t kCapacity = 3;

    struct Entry {
        std::array<VoReal, 6> matrix;
        VoRect bounds;
    };

    mutable std::vector<Entry> entries_;
};
