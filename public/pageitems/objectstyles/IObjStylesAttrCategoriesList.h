#pragma once

#include <vector>

#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

/// On an object style: the families of attributes that it enables.
class IObjStylesAttrCategoriesList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJSTYLESATTRCATEGORIESLIST;

    virtual const std::vector<CategoryID>& GetCategories() const = 0;
    virtual bool HasCategory(CategoryID category) const = 0;

    /// At the end, unless it is listed already.
    virtual void AddCategory(CategoryID category) = 0;
};
