#pragma once

#include <span>
#include <vector>

#include "host/database/UIDRef.h"
#include "pageitems/basic/align/Edge.h"

/// Items in their order along an axis, and where each is to go. It only calculates, and moves nothing.
class Distribution {
public:
    struct Item {
        UIDRef ref;
        VoRect bounds;
        bool locked = false;
    };

    /// There is at least one item. Those that tie keep the order in which they are given.
    Distribution(std::vector<Item> items, DistributeKind kind);

    const std::vector<Item>& Items() const { return items_; }

    /// The outermost items and the locked ones stay, and each run between two of them is evened out.
    void SpreadEvenly();
    /// From one side of `area` to the other.
    void SpreadEvenlyAcross(const VoRect& area);

    /// The first item stays.
    void Space(VoReal spacing);
    /// The first item goes to the start of `area`.
    void SpaceFrom(const VoRect& area, VoReal spacing);
    /// The key object stays. When it is not one of the items, they all follow it.
    void SpaceAround(const Item& key, VoReal spacing);

private:
    void EvenOut(std::span<Item> run) const;
    /// Puts each item of `run` one `step` after the one before, beginning after `anchor`.
    void PlaceAfter(VoRect anchor, std::span<Item> run, VoReal step) const;
    void PlaceBefore(VoRect anchor, std::span<Item> run, VoReal step) const;

    Edge edge_;
    // A step is measured from the trailing edge of one item to the leading edge of the next.
    Edge leading_;
    Edge trailing_;
    std::vector<Item> items_;
};
