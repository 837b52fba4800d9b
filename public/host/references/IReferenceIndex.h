#pragma once

#include <vector>

#include "host/references/IRIDXNotifierHandler.h"

/// Knows who refers to the objects whose deletion some `IRIDXNotifierHandler` handles. A reference is what stored data
/// writes with `XferReference`.
class IReferenceIndex : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IREFERENCEINDEX;

    /// Each once, in ascending order.
    virtual std::vector<ReferenceSource> GetSources(const UIDRef& target) = 0;

    /// Tells the handlers of every reference to the targets. Call it inside `command`, while the targets live.
    virtual void Notify(ReferenceEvent event, const UIDList& targets, const ICommand* command) = 0;
};

/// The session's one index, which serves all its databases.
InterfacePtr<IReferenceIndex> QueryReferenceIndex();
