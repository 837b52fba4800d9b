#pragma once

#include "host/database/UIDRef.h"
#include "host/selection/SelectionIDs.h"

/// On the abstract selection, which the active context gives as its setting `IID_ICONTEXTSELECTION`.
class ISpreadTargetItem : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISPREADTARGETITEM;

    /// The item that a spread selection is aimed at; none for any other selection, or when it has none.
    virtual UIDRef GetTargetItem() const = 0;
};
