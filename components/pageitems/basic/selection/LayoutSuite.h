#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "host/selection/IConcreteSelection.h"
#include "host/selection/ILayoutTarget.h"

/// The base of a suite on any concrete selection.
template <class I>
class ConcreteSuite : public CVoUnknown<I> {
public:
    using CVoUnknown<I>::CVoUnknown;

protected:
    /// What changes the selection: `ILayoutSelection` or `IPathPointSelection`. Nil when there is none.
    template <class Selector>
    InterfacePtr<Selector> QuerySelector() const {
        const auto* selection = this->template Sibling<IConcreteSelection>();
        return selection ? selection->template QuerySelectionInterface<Selector>() : nullptr;
    }
};

/// The base of a suite on the layout selection.
template <class I>
class LayoutSuite : public ConcreteSuite<I> {
public:
    using ConcreteSuite<I>::ConcreteSuite;

protected:
    /// As they are now. Most suites want the defaults.
    UIDList SelectedItems(StandOffFilter standOffs = StandOffFilter::kStrip,
                          LockFilter locked = LockFilter::kKeep) const {
        const auto* target = this->template Sibling<ILayoutTarget>();
        return Verify(target, "layoutTarget") ? target->GetItemList(standOffs, locked) : UIDList();
    }
};
