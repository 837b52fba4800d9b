#include <algorithm>
#include <unordered_map>

#include "host/objectmodel/CVoUnknown.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"

namespace {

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
        ++counts_[category];
    }

    void RemoveCategory(CategoryID category) override {
        if (!HasCategory(category)) return;
        PreDirty();
        categories_.erase(std::ranges::find(categories_, category));
        if (--counts_[category] == 0) counts_.erase(category);
    }

    bool HasCategory(CategoryID category) const override { return counts_.contains(category); }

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
        counts_.clear();
        for (const CategoryID category : categories_) ++counts_[category];
    }

    std::vector<CategoryID> categories_;
    std::unordered_map<CategoryID, int32_t> counts_;
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjStylesAttrCategoriesList, kObjStylesAttrCategoriesListImpl);
