#pragma once

#include "host/database/UIDRef.h"
#include "host/values/ErrorCode.h"
#include "host/values/VoString.h"
#include "pageitems/state/StateIDs.h"

namespace Facade {

/// For an object without an `IPageItemName` the names are empty, the flag is false, and renaming changes nothing.
class IPageItemNameFacade : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGEITEMNAMEFACADE;

    virtual VoString GetName(const UIDRef& item) const = 0;
    virtual VoString GetDefaultName(const UIDRef& item) const = 0;
    /// Undoable.
    virtual ErrorCode SetName(const UIDRef& item, const VoString& name) const = 0;
    /// Whether the user may choose the name.
    virtual bool GetNameFlag(const UIDRef& item) const = 0;
};

}  // namespace Facade
