#pragma once

#include "host/database/UIDRef.h"
#include "pageitems/flexlayout/FlexAttrs.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"

class IFlexLayoutContainerAttributes;

namespace Facade {

/// Changes the settings of flexible layout.
class IFlexLayoutFacade : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFLEXLAYOUTFACADE;

    /// Each stores the record and lays the item's tree out once, in one undo step. Neither makes a container.
    virtual ErrorCode SetContainerAttributes(const UIDRef& item, const FlexContainerAttrs& attributes) const = 0;
    virtual ErrorCode SetContentAttributes(const UIDRef& item, const FlexContentAttrs& attributes) const = 0;

    virtual FlexLayoutPrefs GetPreferences() const = 0;
    virtual ErrorCode SetPreferences(const FlexLayoutPrefs& preferences) const = 0;
    virtual ErrorCode SetAutoDetect(bool autoDetect) const = 0;
    bool IsAutoDetect() const { return GetPreferences().autoDetect; }

    /// Gives `target` the session's defaults directly, so the caller must be inside a command.
    virtual FlexLayout::FlexError ApplyDefaultAttributes(IFlexLayoutContainerAttributes& target) const = 0;

    /// Makes the record of `source` the session's defaults.
    virtual ErrorCode SetDefaultAttributes(const IFlexLayoutContainerAttributes& source) const = 0;
};

}  // namespace Facade
