#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/scripting/ScriptingIDs.h"

using ScriptEventID = IDType<struct ScriptEventTag>;

/// On an object to which scripts can attach event listeners.
class IScriptEventTarget : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISCRIPTEVENTTARGET;

    /// The listeners may change the model, and even delete the object.
    virtual void DispatchEvent(ScriptEventID event) = 0;
};
