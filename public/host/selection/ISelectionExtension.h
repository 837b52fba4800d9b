#pragma once

#include <set>
#include <vector>

#include "host/notify/ISubject.h"
#include "host/selection/SelectionIDs.h"

class IConcreteSelection;

/// The suites whose observers must hear of a change. The extensions that are told of one change share one, and the
/// abstract selection's subject then broadcasts once with each entry as the protocol.
using SuiteBroadcast = std::set<VoIID>;

/// Tells one concrete suite what happens to its selection. A boss has one for each suite that cares, under
/// `ExtensionIID`.
class ISelectionExtension : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISELECTIONEXTENSION;

    /// Something else is selected now. The message of this call and the next is `kSelectionItemsChange`.
    virtual void SelectionChanged(SuiteBroadcast* broadcast, ClassID message) = 0;

    /// The document or its workspace has broadcast `change`, on a protocol that some extension of this selection
    /// observes. The command is still alive, with its item list.
    virtual void SelectionAttributeChanged(SuiteBroadcast* broadcast, ClassID message, const Notification& change) = 0;

    /// A message for the suite of `selection`, which need not be this extension's own boss.
    virtual void HandleSuiteMessage(ClassID message, const IConcreteSelection& selection) = 0;

    /// Asked once, after `Startup`.
    virtual std::vector<VoIID> CreateObservedProtocolList() const = 0;

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
};

/// The ID under which a boss carries the extension of a suite.
constexpr VoIID ExtensionIID(VoIID suite) { return VoIID(0x7E00'0000 | (suite.Get() & 0x00FF'FFFF)); }
