#pragma once

#include "host/database/UIDList.h"
#include "host/selection/SelectionIDs.h"

enum class StandOffFilter : int32_t { kKeep = 0, kStrip = 1 };
enum class LockFilter : int32_t { kKeep = 0, kStrip = 1 };

/// On a layout selection: the selected items.
class ILayoutTarget : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILAYOUTTARGET;

    virtual UIDList GetItemList(StandOffFilter standOffs, LockFilter locked) const = 0;
    virtual bool HasItems() const = 0;
};
