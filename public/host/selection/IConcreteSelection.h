#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/selection/SelectionIDs.h"

/// Marks one kind of selection. Its boss carries the target of that kind, and its suites.
class IConcreteSelection : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ICONCRETESELECTION;
};
