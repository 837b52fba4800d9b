#pragma once

#include "host/database/UIDRef.h"
#include "pageitems/creation/CreationIDs.h"

class ICommand;

/// The data of `kNewPISignalService`, which is signalled when a new item has its bounds and defaults, and no parent
/// yet.
class INewPISignalData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_INEWPISIGNALDATA;

    virtual void Set(ICommand* command, const UIDRef& item) = 0;

    /// The command that is making the item, borrowed.
    virtual ICommand* GetCommand() const = 0;
    virtual const UIDRef& GetPageItem() const = 0;
};
