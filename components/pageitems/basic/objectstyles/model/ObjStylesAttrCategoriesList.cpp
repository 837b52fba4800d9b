#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "host/objectmodel/CVoUnknown.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"

namespace {

/// How often each category occurs, in an open-addressed table: a style asks after its categories far more often than
/// it changes them, and a few dozen categories need no more than a few probes of one cache line or two.
class CategoryCounts {
public:
    bool Contains(CategoryID category) const { return !slots_.empty() && slots_[Find(category)].count > 0; }

    void Add(CategoryID category) {
        if (2 * (size_ + 1) > slots_.size()) Grow();
        Slot& slot = slots_[Find(category)];
        if (slot.count == 0) {
            slot.category = category;
            ++size_;
        }
        ++slot.count;
    }

    /// One occurrence fewer; nothing for a category that does not occur.
    void Remove(CategoryID category) {
        if (slots_.empty()) return;
        std::size_t at = Find(category);
        if (slots_[at].count == 0 || --slots_[at].count > 0) return;
        --size_;
        // Each entry after the emptied slot that could have been placed there moves back, so that no search stops
        // short of it.
        for (std::size_t next = (at + 1) & Mask(); slots_[next].count > 0; next = (next + 1) & Mask()) {
            const std::size_t home = Home(slots_[next].category);
            if (((next - home) & Mask()) >= ((next - at) & Mask())) {
                slots_[at] = slots_[next];
                slots_[next] = Slot{};
                at = next;
            }
        }
    }

    void Clear() {
        std::ranges::fill(slots_, Slot{});
        size_ = 0;
    }

private:
    struct Slot {
        CategoryID category;
        int32_t count = 0;  ///< None for an empty slot, so that the invalid category can be counted too.
    };

    std::size_t Mask() const { return slots_.size() - 1; }
    std::size_t Home(CategoryID category) const {
        // Categories are numbered in runs: a multiplication spreads neighbours over the table.
        return (category.Get() * 0x9E3779B1u >> 7) & Mask();
    }
    /// The slot of the category, or the empty slot where it would go. The table is never full.
    std::size_t Find(CategoryID category) const {
        std::size_t at = Home(category);
        while (slots_[at].count > 0 && slots_[at].category != category) at = (at + 1) & Mask();
        return at;
    }
    void Grow() {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::max<std::size_t>(16, 2 * slots_.size())));
        size_ = 0;
        for (const Slot& slot : old) {
            if (slot.count == 0) continue;
            slots_[Find(slot.category)] = slot;
            ++size_;
        }
    }

    std::vector<Slot> slots_;  ///< A power of two long, at most half full.
    std::size_t size_ = 0;
};

/// The categories in order, with how often each occurs beside them, so that asking costs no search.
class ObjStylesAttrCategoriesList final : public CVoUnknown<IObjStylesAttrCategoriesList> {
public:
    using CVoUnknown::CVoUnknown;

    const std::vector<CategoryID>& GetCategories() const override { return categories_; }

    void SetCategories(const std::vector<CategoryID>& categories) override {
        if (&categories == &categories_ || categories == categories_) return;
        PreDirty();
        Become(std::vector<CategoryID>(categories));
    }

    void AddCategory(CategoryID category) override {
        if (HasCategory(category)) return;
        PreDirty();
        categories_.push_back(category);
        counts_.Add(category);
    }

    void RemoveCategory(CategoryID category) override {
        if (!HasCategory(category)) return;
        PreDirty();
        categories_.erase(std::ranges::find(categories_, category));
        counts_.Remove(category);
    }

    bool HasCategory(CategoryID category) const override { return counts_.Contains(category); }

    void ClearCategories() override {
        PreDirty();  // Even when empty: clearing is a change of its own.
        Become({});
    }

    void ReadWrite(IVoStream& stream) {
        if (!stream.IsReading()) {
            auto count = static_cast<int32_t>(categories_.size());
            stream.XferInt32(count);
            for (CategoryID& category : categories_) stream.XferID(category);
            return;
        }
        int32_t count = 0;
        stream.XferInt32(count);
        // A count that the remaining bytes cannot hold is damage, not a list; a negative one is an empty list.
        if (count > 0 && static_cast<std::size_t>(count) * sizeof(CategoryID) > stream.GetRemainingLength()) {
            stream.Fail();
        }
        std::vector<CategoryID> read(stream.HasFailed() ? 0 : std::max(count, 0));
        for (CategoryID& category : read) stream.XferID(category);
        Become(stream.HasFailed() ? std::vector<CategoryID>() : std::move(read));
    }

private:
    void Become(std::vector<CategoryID> categories) {
        categories_ = std::move(categories);
        counts_.Clear();
        for (const CategoryID category : categories_) counts_.Add(category);
    }

    std::vector<CategoryID> categories_;
    CategoryCounts counts_;
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjStylesAttrCategoriesList, kObjStylesAttrCategoriesListImpl);
