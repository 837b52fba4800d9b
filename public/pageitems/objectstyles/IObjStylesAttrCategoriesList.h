#pragma once

#include <vector>

#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

/// On an object style or an attribute target, under `IID_IOBJSTYLESATTRCATEGORIESLIST`: the families of attributes that
/// it enables. A target has a second one under `IID_IOBJSTYLESAPPLYCATEGORIESLIST`: the families that an apply writes.
/// In the order they came; `AddCategory` never repeats one, but a whole list that is set or read keeps its repeats.
class IObjStylesAttrCategoriesList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJSTYLESATTRCATEGORIESLIST;

    virtual const std::vector<CategoryID>& GetCategories() const = 0;
    /// Nothing when the list is equal, order and all.
    virtual void SetCategories(const std::vector<CategoryID>& categories) = 0;
    /// At the end, unless it is listed already.
    virtual void AddCategory(CategoryID category) = 0;
    /// The first occurrence; nothing when it is not listed.
    virtual void RemoveCategory(CategoryID category) = 0;
    virtual bool HasCategory(CategoryID category) const = 0;
    /// Counts as a change even when the list is empty.
    virtual void ClearCategories() = 0;
};
