#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "host/selection/SelectionIDs.h"

/// On a concrete selection: hears that its state is about to change, which the host keeps with undo steps.
class ITargetChangeNotifier : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITARGETCHANGENOTIFIER;

    virtual void SetDataBase(IDataBase* database) = 0;
    virtual void NotifyTargetChanging(const IVoUnknown& target) = 0;
};

/// The base of an implementation whose state belongs to a view, not to the document. It has a public
/// `SnapshotReadWrite(IVoStream&)` and `ResetState()`.
template <class I>
class CViewInterface : public CVoUnknown<I> {
public:
    using CVoUnknown<I>::CVoUnknown;

protected:
    /// Comes before every change.
    void WillChange() const {
        if (auto* notifier = this->template Sibling<ITargetChangeNotifier>()) notifier->NotifyTargetChanging(*this);
    }
};
