#pragma once

#include "host/objectmodel/InterfacePtr.h"
#include "host/session/SessionIDs.h"

/// On the session, in a host with a user interface: makes and runs dialogs from the resources of plug-ins.
class IDialogMgr : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IDIALOGMGR;

    /// The panel of the dialog that the resource describes, in the locale of the user interface; nil when there is
    /// none.
    virtual InterfacePtr<IVoUnknown> CreateDialogPanel(PluginID plugin, uint32_t resourceType, int32_t resourceID) = 0;
    /// Shows the dialog of the panel and returns once the user has closed it.
    virtual void RunModal(IVoUnknown* panel) = 0;
};
