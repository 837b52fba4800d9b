#pragma once

#include "pageitems/objectstyles/CategoryMaps.h"

/// On an object style or an attribute target: its description in words, built by the attribute handlers when it is
/// first read, and kept until the style's attributes change. Never stored.
class IObjectStyleCache : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTSTYLECACHE;

    /// Builds the description first when it is not valid.
    virtual const CategoryAttrMap& GetCategoryAttrDescriptions(IVoUnknown* workspace) = 0;
    virtual const CategoryNameMap& GetCategoryNames(IVoUnknown* workspace) = 0;
    /// The same categories with the same (name, value) pairs, in the same order; category names are not compared.
    /// False while this one describes nothing. A nil workspace is that of the other's database.
    virtual bool IsEqual(IObjectStyleCache* other, IVoUnknown* workspace) = 0;
    /// Takes the other's description, building it first when needed; valid afterwards.
    virtual void CopyFrom(IObjectStyleCache* other, IVoUnknown* workspace) = 0;
    virtual void Invalidate(IVoUnknown* workspace) = 0;
    virtual bool IsValid() const = 0;
};
