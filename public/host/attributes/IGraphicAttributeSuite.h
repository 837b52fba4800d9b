#pragma once

#include "host/attributes/AttributeIDs.h"
#include "host/objectmodel/IVoUnknown.h"

/// On a concrete selection: the graphic attributes of its items, of a spread's target item, or of the defaults. A
/// group stands for its members.
class IGraphicAttributeSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGRAPHICATTRIBUTESUITE;

    /// The different values of a class, counted no further than 2. It is 0 when the class is absent everywhere.
    virtual int32_t CountValues(ClassID attributeClass) const = 0;
};
