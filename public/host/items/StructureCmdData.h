#pragma once

#include <vector>

#include "host/commands/CommandData.h"
#include "host/geometry/VoMatrix.h"
#include "host/items/ItemIDs.h"

/// The members for `kGroupCmdBoss`, which leaves the new group in its item list. They keep their stacking order and
/// their places on the pasteboard, and the group takes the slot of the frontmost. An empty list fails, unless the
/// command's `IIntData` is `kAllowEmptyGroup`; that group has no parent.
///
/// `kUngroupCmdBoss` and `kDeleteCmdBoss` need only an item list. In the former, the members replace each group.
using IGroupCmdData = IValueData<UIDList, IID_IGROUPCMDDATA>;
inline constexpr int32_t kAllowEmptyGroup = 1;

/// The `IIntData` of a `kDeleteCmdBoss` that the user asked for. This host deletes alike either way.
inline constexpr int32_t kDeleteForUser = 1;

/// What is duplicated or pasted, and where to.
struct CopyRequest {
    UIDList items{};
    UIDRef target{};    ///< The parent of the copies, in any document.
    VoPoint offset{};   ///< In pasteboard coordinates.
    VoMatrix matrix{};  ///< Only for pasting: unless it is the identity, the matrix of the result.
};

/// `kDuplicateCmdBoss` leaves the copies in its item list, in the order of their originals.
using IDuplicateCmdData = IValueData<CopyRequest, IID_IDUPLICATECMDDATA>;

/// The document layers that items came from.
struct KeptLayers {
    static constexpr int32_t kNoLayer = -1;

    UIDList items{};
    std::vector<VoString> names{};   ///< Of all layers of the items' document, from back to front.
    std::vector<int32_t> indices{};  ///< Into `names`, for each item.
    bool onGuideLayer = false;       ///< Of the last item that has a layer.

    /// Of the item at that position; empty when it has no layer.
    VoString NameOf(int32_t position) const {
        const int32_t index = position >= 0 && position < std::ssize(indices) ? indices[position] : kNoLayer;
        return index >= 0 && index < std::ssize(names) ? names[index] : VoString();
    }
};

/// With this, and a target on the first item's own layer, each duplicate goes to the layer of its original.
using IKeepLayersData = IValueData<KeptLayers, IID_IKEEPLAYERSDATA>;
