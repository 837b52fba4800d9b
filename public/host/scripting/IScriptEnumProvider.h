#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/scripting/ScriptingIDs.h"

/// On a service provider whose class is the value of an attribute, such as a line end: what scripts call it.
class IScriptEnumProvider : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISCRIPTENUMPROVIDER;

    virtual ScriptID GetScriptEnum() const = 0;
};
