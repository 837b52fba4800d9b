#pragma once

#include <vector>

#include "host/database/UIDList.h"
#include "host/values/ErrorCode.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

class IWorkspace;

namespace Facade {

/// Undoable work with object styles. An item names its applied style in the `IUIDData` that it carries under
/// `IID_IOBJECTSTYLEUIDDATA`; one without that interface cannot take a style.
class IObjectStylesFacade : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTSTYLESFACADE;

    /// Gives the items the attributes that a style of `workspace` has in `categories`, and records the style on them.
    /// With `useRootStyle` the root style fills what the style leaves open. `kFailure` when `style` is no style.
    virtual ErrorCode ApplyObjectStyle(const UIDList& items, IWorkspace* workspace, UID style,
                                       const std::vector<CategoryID>& categories, bool useRootStyle) = 0;
};

}  // namespace Facade
