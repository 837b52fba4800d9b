/*
 * Registers an item with two states and a script object for a state, so that tests can use both
 * without a real multi-state object. StateObject makes the second kind of object on request, as a
 * child of the item's own script object.
 */
#include "States.h"

#include "host/commands/CommandData.h"
#include "host/items/IMultiStateObject.h"
#include "host/scripting/HostScriptIDs.h"
#include "objectmodel/HostImplementation.h"
#include "scripting/PrivateScriptUtils.h"

namespace {

class TwoStates final : public CVoUnknown<IMultiStateObject> {
public:
    using CVoUnknown::CVoUnknown;

    int32_t GetStateCount() const override { return 2; }
    int32_t GetActiveState() const override { return active_; }
    void SetActiveState(int32_t state) override { active_ = state; }

private:
    int32_t active_ = 0;
};

DEFINE_HOST_IMPLEMENTATION(TwoStates);

const BossTable kTestBosses{
    Boss(kItemWithStatesBoss, kGroupItemBoss, {{IID_IMULTISTATEOBJECT, "TwoStates"_impl}}),
    Boss("StateObject"_class, kPreferencesScriptObjectBoss, {kIntData}),
};

}  // namespace

InterfacePtr<IScript> StateObject(const UIDRef& container, int32_t index) {
    auto state =
        PrivateScriptUtils::Get().CreateProxyScriptObject("StateObject"_class, c_CodeAPrc, Query<IScript>(container));
    // The proxy starts without a position. This number tells one state's object from another's,
    // since both have the same class, type and parent.
    Query<IIntData>(state)->Set(index);
    return state;
}
