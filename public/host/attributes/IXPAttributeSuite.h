#pragma once

#include "host/attributes/Attribute.h"
#include "host/attributes/AttributeBossList.h"
#include "host/attributes/AttributeIDs.h"
#include "host/values/ErrorCode.h"

/// On a selection, or on a workspace that stands for the defaults: the settings of the transparency effects.
class IXPAttributeSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IXPATTRIBUTESUITE;

    /// How many different values the selected items hold of the class.
    virtual int32_t CountValues(ClassID attributeClass) const = 0;
    /// The first of them; nil when there is none.
    virtual Attribute QueryAttribute(ClassID attributeClass) const = 0;

    /// Gives every selected item the attributes, as one undo step. `others` and `flags` are for effects that this
    /// host does not know: nil and 0.
    virtual ErrorCode ApplyAttributes(const AttributeBossList& attributes, const AttributeBossList* others,
                                      int32_t flags) = 0;
};
