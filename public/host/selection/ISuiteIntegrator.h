#pragma once

#include <vector>

#include "host/objectmodel/InterfacePtr.h"
#include "host/selection/SelectionIDs.h"

/// On the abstract selection: the way to the concrete ones.
class ISuiteIntegrator : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISUITEINTEGRATOR;

    /// That interface of each current concrete selection that has it.
    virtual std::vector<InterfacePtr<IVoUnknown>> GetConcreteSuites(VoIID suite) const = 0;
};
