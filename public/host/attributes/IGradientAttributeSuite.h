#pragma once

#include "host/attributes/Attribute.h"
#include "host/attributes/AttributeIDs.h"

/// On a concrete selection, as `IGraphicAttributeSuite`: the gradient attributes of its items or of the defaults.
class IGradientAttributeSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGRADIENTATTRIBUTESUITE;

    /// The different values of a class, counted no further than 2. It is 0 when the class is absent everywhere.
    virtual int32_t CountValues(ClassID attributeClass) const = 0;
    /// The first of the values; nil when the class is absent everywhere.
    virtual Attribute QueryAttribute(ClassID attributeClass) const = 0;
};
