#pragma once

#include "host/objectmodel/InterfacePtr.h"
#include "host/selection/ISuiteIntegrator.h"
#include "host/selection/SelectionIDs.h"

class ILayoutSelectionSuite;

/// Finds the selection that the user is working with.
class IActiveSelectionUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IACTIVESELECTIONUTILS;

    /// The abstract selection, whose suites stand for whatever is selected; nil when there is no active selection.
    virtual InterfacePtr<IVoUnknown> QueryActiveSelection() const = 0;

    /// Both are nil for a nil selection. A preference is that of the selection's document, or else the session's.
    virtual InterfacePtr<ILayoutSelectionSuite> QueryLayoutSelectionSuite(const IVoUnknown* selection) const = 0;
    virtual InterfacePtr<IVoUnknown> QueryContextPrefs(VoIID iid, const IVoUnknown* selection) const = 0;

    /// A suite of the active selection, or nil.
    template <class Suite>
    InterfacePtr<Suite> QuerySuite() const {
        return Query<Suite>(QueryActiveSelection());
    }

    /// An interface of the first concrete selection that has it, or nil: `ILayoutTarget` only while items are selected.
    template <class I>
    InterfacePtr<I> QueryConcrete() const {
        const auto integrator = QuerySuite<ISuiteIntegrator>();
        if (!integrator) return nullptr;
        const auto found = integrator->GetConcreteSuites(I::kIID);
        return found.empty() ? nullptr : Query<I>(found.front());
    }
};
