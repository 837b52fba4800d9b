#pragma once

#include "host/attributes/Attribute.h"
#include "host/attributes/AttributeIDs.h"
#include "host/values/ErrorCode.h"

/// On a concrete selection: the graphic attributes of its items, of a spread's target item, or of the defaults. A
/// group stands for its members.
class IGraphicAttributeSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGRAPHICATTRIBUTESUITE;

    /// The different values of a class, counted no further than 2. It is 0 when the class is absent everywhere.
    virtual int32_t CountValues(ClassID attributeClass) const = 0;

    /// The first of the values; nil when the class is absent everywhere.
    virtual Attribute QueryAttribute(ClassID attributeClass) const = 0;

    // On a workspace these write its defaults, undoably; elsewhere, the selected items.

    /// Replaces the value of a class that is present; `index` is the host's and 0 means all.
    virtual ErrorCode ChangeAttribute(int32_t index, const IVoUnknown* attribute) = 0;
    /// Gives a class that is absent its value.
    virtual ErrorCode AddAttribute(const IVoUnknown* attribute) = 0;
    /// The swatch, of class `swatchClass`, as the fill or the stroke.
    virtual ErrorCode SetFillSwatch(ClassID swatchClass, UID swatch) = 0;
    virtual ErrorCode SetStrokeSwatch(ClassID swatchClass, UID swatch) = 0;
};
