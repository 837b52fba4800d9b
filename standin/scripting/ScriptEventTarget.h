#pragma once

#include <functional>
#include <vector>

#include "host/objectmodel/CVoUnknown.h"
#include "host/scripting/IScriptEventTarget.h"

/// The event listeners of one object. They are neither saved nor copied, and undo leaves them alone.
class ScriptEventTarget final : public CVoUnknown<IScriptEventTarget> {
public:
    using CVoUnknown::CVoUnknown;
    using Listener = std::function<void(ScriptEventID)>;

    /// From then on, the session wants events.
    void AddListener(Listener listener);

    void DispatchEvent(ScriptEventID event) override;

private:
    std::vector<Listener> listeners_;
};
