/*
 * Keeps an ordered list of items without duplicates, one kind for locked and one for hidden items.
 * Two maps mirror each other: `items_` gives the order by rank, `ranks_` finds an item's rank.
 * `Append` and `Remove` go through `Change`, which records an edit and then toggles the item; undo
 * and redo toggle it again with the same rank.
 */
#include <map>
#include <unordered_map>

#include "database/UndoHistory.h"
#include "host/document/ISpreadItemList.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// Each entry has a rank, which rises with every `Append`, so that undo can put an item back in its place.
template <class I>
class SpreadItemList final : public CVoUnknown<I> {
public:
    using CVoUnknown<I>::CVoUnknown;

    UIDList GetItems() const override {
        UIDList items(GetDataBase(this));
        for (const auto& [rank, item] : items_) items.Append(item);
        return items;
    }

    bool IsEmpty() const override { return items_.empty(); }

    bool Append(UID item) override {
        if (ranks_.contains(item)) return false;
        Change(item, nextRank_++);
        return true;
    }

    bool Remove(UID item) override {
        const auto found = ranks_.find(item);
        if (found == ranks_.end()) return false;
        // The edit keeps the old rank. With A, B and C at ranks 0, 1 and 2, undoing the removal of
        // B puts it back at 1, between A and C.
        Change(item, found->second);
        return true;
    }

    void ReadWrite(IVoStream& stream) {
        UIDList items = GetItems();
        items.ReadWriteXferReference(stream);
        if (stream.IsWriting()) return;
        items_.clear();
        ranks_.clear();
        for (const UID item : items.UIDs()) {
            // A repeated UID has to be skipped, as a second toggle would take the item off again.
            // `Toggle` is called directly, so reading records no edit.
            if (item && !ranks_.contains(item)) Toggle(item, nextRank_++);
        }
    }

private:
    using Rank = uint64_t;

    class ToggleEdit final : public Edit {
    public:
        ToggleEdit(SpreadItemList& list, UID item, Rank rank) : list_(list), item_(item), rank_(rank) {}

        void Undo() override { list_.Toggle(item_, rank_); }
        // Toggling is its own inverse.
        void Redo() override { Undo(); }

    private:
        SpreadItemList& list_;
        UID item_;
        Rank rank_;
    };

    void Change(UID item, Rank rank) {
        RecordEdit(this, std::make_unique<ToggleEdit>(*this, item, rank));
        Toggle(item, rank);
    }

    /// Takes a listed item off the list, and puts any other on it.
    void Toggle(UID item, Rank rank) {
        if (const auto [entry, isNew] = ranks_.try_emplace(item, rank); isNew) {
            // The hint fits a new item, which has the highest rank. For an item that undo brings
            // back it is only a hint, and the map still sorts by rank.
            items_.emplace_hint(items_.end(), rank, item);
        } else {
            // Has to come first, because the rank is read from the entry that the next line
            // destroys.
            items_.erase(entry->second);
            ranks_.erase(entry);
        }
    }

    std::map<Rank, UID> items_;
    std::unordered_map<UID, Rank> ranks_;
    Rank nextRank_ = 0;
};

using LockedItemList = SpreadItemList<ILockedItemList>;
using HiddenItemList = SpreadItemList<IHiddenItemList>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(LockedItemList);
DEFINE_HOST_IMPLEMENTATION(HiddenItemList);
