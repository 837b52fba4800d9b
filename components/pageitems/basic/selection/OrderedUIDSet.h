#pragma once

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "host/objectmodel/IDType.h"

/// UIDs in the order in which they were added. Finding, adding and removing one take constant time.
class OrderedUIDSet {
public:
    bool IsEmpty() const { return places_.empty(); }
    bool Contains(UID uid) const { return places_.contains(uid); }

    std::vector<UID> InOrder() const {
        std::vector<UID> uids;
        uids.reserve(places_.size());
        std::ranges::remove_copy(slots_, std::back_inserter(uids), kInvalidUID);
        return uids;
    }

    void Add(UID uid) {
        if (uid && places_.try_emplace(uid, slots_.size()).second) slots_.push_back(uid);
    }

    void Remove(UID uid) {
        const auto removed = places_.extract(uid);
        if (!removed) return;
        slots_[removed.mapped()] = kInvalidUID;
        if (slots_.size() > 2 * places_.size()) CloseGaps();
    }

    void Clear() { *this = {}; }

private:
    void CloseGaps() {
        std::erase(slots_, kInvalidUID);
        for (std::size_t place = 0; place < slots_.size(); ++place) places_[slots_[place]] = place;
    }

    std::vector<UID> slots_;  ///< A removed UID leaves a gap.
    std::unordered_map<UID, std::size_t> places_;
};
