#pragma once

#include "host/commands/CommandData.h"
#include "host/document/IDocumentLayer.h"

struct NewLayer {
    UIDRef document{};
    LayerSettings settings{};
};

/// `kNewLayerCmdBoss` adds a layer in front of the others and leaves it in its item list. It refuses a name that is
/// empty or taken. `kMoveLayerCmdBoss` puts its item directly behind the layer in its `IUIDData`.
using INewLayerCmdData = IValueData<NewLayer, IID_INEWLAYERCMDDATA>;
