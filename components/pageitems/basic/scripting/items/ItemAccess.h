#pragma once

#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IPlaceGunUtils.h"
#include "host/text/IInlineData.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/scripting/IPageItemScriptUtils.h"

// What the handlers do before they read or change an item. A check answers `kSuccess`, or why the call is refused.
namespace PageItemHandlers {

inline ErrorCode CheckUnlocked(const UIDRef& item) {
    return Utils<IPageItemScriptUtils>()->IsItemUnlocked(item.FindBoss()) ? kSuccess : kItemLockedError;
}

inline ErrorCode CheckPlaced(const UIDRef& item) {
    return Utils<IPlaceGunUtils>()->IsHeldByPlaceGun(item) ? kInPlaceGunError : kSuccess;
}

inline ErrorCode CheckUnlockedAndPlaced(const UIDRef& item) {
    const ErrorCode error = CheckUnlocked(item);
    return error != kSuccess ? error : CheckPlaced(item);
}

/// Brings the position of an anchored item up to date, and answers whether it is one.
inline bool UpdateInline(const UIDRef& item) {
    const auto hierarchy = Query<IHierarchy>(item);
    const auto anchor = hierarchy ? hierarchy->QueryNearest<IInlineData>() : nullptr;
    if (anchor) anchor->UpdatePosition();
    return anchor != nullptr;
}

}  // namespace PageItemHandlers
