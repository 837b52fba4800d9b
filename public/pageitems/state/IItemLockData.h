#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/state/StateIDs.h"

enum class LockQuery {
    kStored,    ///< The flag of this very object.
    kResolved,  ///< The flag of the story or frame that holds the object, in place of its own, if there is one.
};

/// On page items and stories: whether they may be edited. The first flag is the one that decides; the lock command
/// keeps the second in step with it.
class IItemLockData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IITEMLOCKDATA;

    virtual void SetFirstLockFlag(bool locked) = 0;
    virtual bool GetFirstLockFlag(LockQuery query) const = 0;

    virtual void SetSecondLockFlag(bool locked) = 0;
    virtual bool GetSecondLockFlag(LockQuery query) const = 0;
};
