#pragma once

#include "host/database/UIDList.h"
#include "host/items/IItemVetoUtils.h"
#include "host/objectmodel/CVoUnknown.h"

/// Vetoes the items that it is told to, and at first none.
class ItemVetoUtils final : public CVoUnknown<IItemVetoUtils> {
public:
    using CVoUnknown::CVoUnknown;

    static ItemVetoUtils& Get() { return static_cast<ItemVetoUtils&>(*Utils<IItemVetoUtils>()); }

    bool Vetoes(const UIDRef& item) const override;

    UIDList vetoed;
};
