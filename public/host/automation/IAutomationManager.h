#pragma once

#include "host/automation/AutomationIDs.h"
#include "host/objectmodel/IVoUnknown.h"

/// On the session: decides whether user actions are recorded. Recording starts switched off.
class IAutomationManager : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IAUTOMATIONMANAGER;

    virtual void SetRecording(bool recording) = 0;
    virtual bool IsRecording() const = 0;

    /// The manager is busy while it replays actions. Nothing is recorded meanwhile.
    virtual void SetBusy(bool busy) = 0;
    virtual bool IsBusy() const = 0;

protected:
    friend class AutomationContext;

    /// Whether the caller is the one to record what follows. If so, it calls `EndAction` afterwards.
    virtual bool BeginAction() = 0;
    virtual void EndAction() = 0;
};
