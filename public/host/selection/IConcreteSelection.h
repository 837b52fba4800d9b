#pragma once

#include "host/objectmodel/InterfacePtr.h"
#include "host/selection/SelectionIDs.h"

/// One kind of selection: layout items, text, a spread, or nothing. Its boss carries the target of that kind, and its
/// suites. The boss of "nothing" is the workspace of the active document, or else the session's.
class IConcreteSelection : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ICONCRETESELECTION;

    virtual IDataBase* GetSelectionDataBase() const = 0;

    /// An interface of this selection, or else of the layout selection of its document: this is how a text suite
    /// reaches `ILayoutSelection`. Nil when neither has it.
    virtual InterfacePtr<IVoUnknown> QuerySelectionInterface(VoIID iid) const = 0;

    template <class I>
    InterfacePtr<I> QuerySelectionInterface() const {
        return Query<I>(QuerySelectionInterface(I::kIID));
    }

    virtual void DeselectAll() = 0;
};
