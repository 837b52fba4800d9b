#pragma once

#include "host/database/UIDRef.h"
#include "host/selection/SelectionIDs.h"

/// On a selection: which items have selected path points.
class IPathSelectionSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPATHSELECTIONSUITE;

    virtual bool HasSelectedPaths() const = 0;
    virtual bool IsPathSelected(const UIDRef& item) const = 0;
};
