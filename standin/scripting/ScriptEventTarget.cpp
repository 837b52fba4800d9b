/*
 * Keeps listeners in the order they were added and calls them one after another within
 * DispatchEvent.
 */
#include "scripting/ScriptEventTarget.h"

#include "objectmodel/HostImplementation.h"
#include "scripting/PrivateScriptUtils.h"

void ScriptEventTarget::AddListener(Listener listener) {
    listeners_.push_back(std::move(listener));
    PrivateScriptUtils::Get().eventsWanted = true;
}

// A listener added during the loop first hears the next event.
void ScriptEventTarget::DispatchEvent(ScriptEventID event) {
    // A copy, since a listener may add another.
    for (const Listener& listener : std::vector(listeners_)) listener(event);
}

DEFINE_HOST_IMPLEMENTATION(ScriptEventTarget);
