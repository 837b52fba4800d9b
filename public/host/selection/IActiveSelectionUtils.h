#pragma once

#include "host/objectmodel/InterfacePtr.h"
#include "host/selection/ISuiteIntegrator.h"
#include "host/selection/SelectionIDs.h"

class ILayoutSelectionSuite;

/// An interface of the first concrete selection of `selection` that has it, or nil: `ILayoutTarget` only while items
/// are selected.
template <class I>
InterfacePtr<I> QueryConcreteOf(const IVoUnknown* selection) {
    const auto integrator = Query<ISuiteIntegrator>(selection);
    if (!integrator) return nullptr;
    const auto found = integrator->GetConcreteSuites(I::kIID);
    return found.empty() ? nullptr : Query<I>(found.front());
}

/// Finds the selection that the user is working with.
class IActiveSelectionUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IACTIVESELECTIONUTILS;

    /// The abstract selection, whose suites stand for whatever is selected; nil when there is no active selection.
    virtual InterfacePtr<IVoUnknown> QueryActiveSelection() const = 0;

    /// The abstract selection that a view shows, or nil.
    virtual InterfacePtr<IVoUnknown> QuerySelectionOfView(const IVoUnknown* view) const = 0;

    /// Both are nil for a nil selection. A preference is that of the selection's document, or else the session's.
    virtual InterfacePtr<ILayoutSelectionSuite> QueryLayoutSelectionSuite(const IVoUnknown* selection) const = 0;
    virtual InterfacePtr<IVoUnknown> QueryContextPrefs(VoIID iid, const IVoUnknown* selection) const = 0;

    /// A suite of the active selection, or nil.
    template <class Suite>
    InterfacePtr<Suite> QuerySuite() const {
        return Query<Suite>(QueryActiveSelection());
    }

    /// `QueryConcreteOf` the active selection.
    template <class I>
    InterfacePtr<I> QueryConcrete() const {
        return QueryConcreteOf<I>(QueryActiveSelection());
    }
};
