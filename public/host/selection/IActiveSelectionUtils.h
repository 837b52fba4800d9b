#pragma once

#include "host/objectmodel/InterfacePtr.h"
#include "host/selection/SelectionIDs.h"

/// Finds the selection that the user is working with.
class IActiveSelectionUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IACTIVESELECTIONUTILS;

    /// The boss that carries the selection's suites; nil when there is no active selection.
    virtual InterfacePtr<IVoUnknown> QueryActiveSelection() const = 0;

    /// A suite of the active selection, or nil.
    template <class Suite>
    InterfacePtr<Suite> QuerySuite() const {
        return Query<Suite>(QueryActiveSelection());
    }
};
