#pragma once

#include "host/objectmodel/InterfacePtr.h"
#include "pageitems/flexlayout/FlexAttrs.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"

/// On an item that can arrange its children by flexible layout. On the session's workspace it holds the defaults.
class IFlexLayoutContainerAttributes : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFLEXLAYOUTCONTAINERATTRIBUTES;

    /// Whether the item is a flex container.
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;

    virtual const FlexContainerAttrs& GetAttributes() const = 0;

    /// Stores the record as it is, after resolving its conflicts by changing the children or else the parent. A check
    /// that fails stores nothing.
    virtual FlexLayout::FlexError SetAttributes(const FlexContainerAttrs& attributes) = 0;

    /// For a resolution that starts from the parent, which this one then leaves alone.
    virtual FlexLayout::FlexError SetAttributesForParent(const FlexContainerAttrs& attributes) = 0;
};

/// The item's attributes when it is a flex container; nil for anything else, and for nil.
inline InterfacePtr<IFlexLayoutContainerAttributes> QueryFlexContainer(const IVoUnknown* item) {
    const auto attributes = Query<IFlexLayoutContainerAttributes>(item);
    return attributes && attributes->IsEnabled() ? attributes : nullptr;
}
