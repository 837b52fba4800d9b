#pragma once

#include <vector>

#include "host/objectmodel/InterfacePtr.h"
#include "host/values/VoString.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

/// On a selection, or on a workspace for the defaults: the object styles of what it stands for.
class IObjectStylesSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTSTYLESSUITE;

    /// The full paths of the styles applied to the selection, or to the defaults, from its cache.
    virtual void GetAppliedObjectStyleNames(std::vector<VoString>& names) const = 0;
    /// A new attribute target filled from the named style.
    virtual InterfacePtr<IVoUnknown> CreateTargetFromStyle(const VoString& styleName) const = 0;
};

/// Beside `IObjectStylesSuite`: what it knows of the selection's styles until that changes.
class IObjectStylesSelectionCache : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTSTYLESSELECTIONCACHE;

    /// Forgets the names, styles and categories, to be found again at the next refresh.
    virtual void Invalidate() = 0;
};
