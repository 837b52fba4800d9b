#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/session/SessionIDs.h"

/// On the session: whether an error is waiting to be told to the user.
class ISessionErrorState : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISESSIONERRORSTATE;

    /// The global error code is set.
    virtual bool IsErrorPending() const = 0;
    /// Clears it, untold.
    virtual void ClearError() = 0;
};
