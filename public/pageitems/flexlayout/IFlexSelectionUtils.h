#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"

class IHierarchy;

/// How near the selection comes to an item of a flex tree.
enum class FlexSelectionState : int16_t {
    kUnrelated = 0,
    kSelected = 1,  ///< The item or its parent. Also the root of a tree of which nothing is selected.
    kChildSelected = 2,
};

class IFlexSelectionUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFLEXSELECTIONUTILS;

    /// By the selection of `view`. `kSelected` when either is nil.
    virtual FlexSelectionState GetFlexSelectionState(const IHierarchy* item, const IVoUnknown* view) const = 0;
};
