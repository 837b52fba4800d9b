#pragma once

#include "host/automation/AutomationIDs.h"
#include "host/objectmodel/IVoUnknown.h"
#include "host/values/ErrorCode.h"

class AutomationContext;

/// Records how an action comes by the objects that it works on. A host need not supply it.
class IAutomationTargetUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IAUTOMATIONTARGETUTILS;

    /// Adds what makes the action's following requests work on copies of its targets.
    virtual ErrorCode AddCopyEventAtom(AutomationContext& context) const = 0;
};
