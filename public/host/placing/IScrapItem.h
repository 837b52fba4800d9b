#pragma once

#include "host/commands/ICommand.h"
#include "host/placing/PlacingIDs.h"

/// On whatever can be cut, copied and deleted.
class IScrapItem : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISCRAPITEM;

    /// A set of objects of the item's database. Each is unregistered before it dies.
    virtual void Register(UID object) = 0;
    virtual void Unregister(UID object) = 0;
    virtual bool IsRegistered(UID object) const = 0;

    /// An unprocessed command that deletes the item.
    virtual InterfacePtr<ICommand> CreateDeleteCommand() const = 0;
};
