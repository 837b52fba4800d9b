#pragma once

#include "host/attributes/AttributeBossList.h"
#include "host/attributes/AttributeIDs.h"

class IStrokeStyleUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTROKESTYLEUTILS;

    /// Adds to the workspace's stroke-style list of `database` each stroke style that the attributes name and it lacks.
    virtual void AdoptStrokeStyles(const AttributeBossList& attributes, IDataBase* database) const = 0;
};
