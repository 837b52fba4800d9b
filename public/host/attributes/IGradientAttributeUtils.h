#pragma once

#include <vector>

#include "host/attributes/AttributeBossList.h"
#include "host/attributes/AttributeIDs.h"

/// The gradient attributes, which mean something only beside a gradient swatch.
class IGradientAttributeUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGRADIENTATTRIBUTEUTILS;

    /// The classes of the list that are gradient attributes, in its order.
    virtual std::vector<ClassID> GetGradientAttributeClasses(const AttributeBossList& attributes) const = 0;
    /// Fits the gradient attributes of `adjusted`, which come from `attributes`, to the item's bounds. The other
    /// attributes of `adjusted` stay, and it gains none.
    virtual void AdjustForItem(const UIDRef& item, const std::vector<ClassID>& gradientClasses,
                               const AttributeBossList& attributes, AttributeBossList& adjusted) const = 0;
};
