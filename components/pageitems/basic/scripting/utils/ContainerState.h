#pragma once

#include "host/commands/CommandData.h"
#include "host/items/IMultiStateObject.h"
#include "host/scripting/IScript.h"

/// What the script object of one state of a container stands for.
struct ContainerState {
    InterfacePtr<IMultiStateObject> container;
    int32_t index = 0;
};

/// Nothing for a state without a container.
inline std::optional<ContainerState> StateOf(const IScript& state, const RequestContext& context) {
    const auto container = Query<IMultiStateObject>(state.QueryParent(IID_IMULTISTATEOBJECT, context));
    const auto index = Query<IIntData>(&state);
    if (!container || !index) return std::nullopt;
    return ContainerState{container, index->Get()};
}
