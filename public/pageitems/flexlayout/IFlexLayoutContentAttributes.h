#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/flexlayout/FlexAttrs.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"

/// On an item that can be arranged by flexible layout.
class IFlexLayoutContentAttributes : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFLEXLAYOUTCONTENTATTRIBUTES;

    /// Whether this record sizes the item: it is the child of a flex container, but no container itself, and not a
    /// spline of irregular shape. Other children are only moved.
    virtual bool IsFlexLayoutContent() const = 0;

    virtual const FlexContentAttrs& GetAttributes() const = 0;

    /// Stores the record as it is, after resolving its conflicts by changing the parent. A check that fails stores
    /// nothing.
    virtual FlexLayout::FlexError SetAttributes(const FlexContentAttrs& attributes) = 0;

    /// For a resolution that starts from the parent, which this one then leaves alone.
    virtual FlexLayout::FlexError SetAttributesForParent(const FlexContentAttrs& attributes) = 0;
};
