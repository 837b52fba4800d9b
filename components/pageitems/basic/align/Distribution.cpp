#include "pageitems/basic/align/Distribution.h"

#include <algorithm>

namespace {

void Place(Distribution::Item& item, Edge edge, VoReal position) {
    item.bounds.MoveRel(edge.Offset(position - edge.Of(item.bounds)));
}

}  // namespace

Distribution::Distribution(std::vector<Item> items, DistributeKind kind)
    : edge_(EdgeOf(kind)),
      leading_(IsSpace(kind) ? edge_.Start() : edge_),
      trailing_(IsSpace(kind) ? edge_.End() : edge_),
      items_(std::move(items)) {
    std::ranges::stable_sort(items_, IsLess, [&](const Item& item) { return edge_.Of(item.bounds); });
}

void Distribution::SpreadEvenly() {
    const auto last = items_.end() - 1;
    for (auto from = items_.begin(); from != last;) {
        const auto to = std::ranges::find_if(from + 1, last, &Item::locked);
        EvenOut({from, to + 1});
        from = to;
    }
}

void Distribution::SpreadEvenlyAcross(const VoRect& area) {
    // The last goes first, so that an only item ends up at the start.
    Place(items_.back(), edge_.End(), edge_.End().Of(area));
    Place(items_.front(), edge_.Start(), edge_.Start().Of(area));
    EvenOut(items_);
}

void Distribution::Space(VoReal spacing) { PlaceAfter(items_.front().bounds, std::span(items_).subspan(1), spacing); }

void Distribution::SpaceFrom(const VoRect& area, VoReal spacing) {
    Place(items_.front(), edge_.Start(), edge_.Start().Of(area));
    Space(spacing);
}

void Distribution::SpaceAround(const Item& key, VoReal spacing) {
    const auto found = std::ranges::find(items_, key.ref, &Item::ref);
    if (found == items_.end()) return PlaceAfter(key.bounds, items_, spacing);
    PlaceBefore(key.bounds, {items_.begin(), found}, spacing);
    PlaceAfter(key.bounds, {found + 1, items_.end()}, spacing);
}

void Distribution::EvenOut(std::span<Item> run) const {
    if (run.size() <= 2) return;
    const std::span<Item> between = run.subspan(1, run.size() - 2);
    VoReal room = leading_.Of(run.back().bounds) - trailing_.Of(run.front().bounds);
    for (const Item& item : between) room -= trailing_.Of(item.bounds) - leading_.Of(item.bounds);
    PlaceAfter(run.front().bounds, between, room / static_cast<VoReal>(run.size() - 1));
}

void Distribution::PlaceAfter(VoRect anchor, std::span<Item> run, VoReal step) const {
    for (Item& item : run) {
        Place(item, leading_, trailing_.Of(anchor) + step);
        anchor = item.bounds;
    }
}

void Distribution::PlaceBefore(VoRect anchor, std::span<Item> run, VoReal step) const {
    for (auto item = run.rbegin(); item != run.rend(); ++item) {
        Place(*item, trailing_, leading_.Of(anchor) - step);
        anchor = item->bounds;
    }
}
