/*
 * Registers small session values that need no more than the storage and accessors of `CValueData`.
 * Only the scripting state has a class of its own, because it sets its starting value itself.
 */
#include "host/session/SessionState.h"

#include "host/selection/IDefaultRefPointPosition.h"
#include "objectmodel/HostImplementation.h"

namespace {

class SessionScriptingState final : public CValueData<IScriptingState> {
public:
    // `value_` belongs to the base class, so it can only be assigned in the body, once the base is
    // constructed.
    explicit SessionScriptingState(IVoUnknown* boss) : CValueData(boss) { value_ = ScriptingState::kIdle; }
};

using SessionKindData = CValueData<ISessionKind>;
using LockOverride = CValueData<ILockOverride>;
using DefaultRefPointPosition = CValueData<IDefaultRefPointPosition>;
using AutoLayoutAdjustPrefs = CValueData<IAutoLayoutAdjustPrefs>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(SessionScriptingState);
DEFINE_HOST_IMPLEMENTATION(SessionKindData);
DEFINE_HOST_IMPLEMENTATION(LockOverride);
DEFINE_HOST_IMPLEMENTATION(DefaultRefPointPosition);
DEFINE_HOST_IMPLEMENTATION(AutoLayoutAdjustPrefs);
