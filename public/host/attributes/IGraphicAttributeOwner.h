#pragma once

#include "host/attributes/AttributeBossList.h"

/// On an item, and on a workspace for its defaults: the graphic attributes that are in effect. A class that was never
/// applied has its default, except the frame-fitting and layout classes, which are then absent. Groups own none.
class IGraphicAttributeOwner : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGRAPHICATTRIBUTEOWNER;

    /// Nil for an absent class.
    virtual Attribute QueryAttribute(ClassID attributeClass) const = 0;

    /// Every attribute in effect, defaults included: what `QueryAttribute` answers for each class that is present.
    virtual AttributeBossList GetAttributes() const = 0;

    /// None for an absent class: `owner->Get<LineCap>(kEndCapAttrBoss)`.
    template <class T>
    std::optional<T> Get(ClassID attributeClass) const {
        const Attribute attribute = QueryAttribute(attributeClass);
        return ValueAs<T>(attribute ? &attribute->GetValue() : nullptr);
    }
};

/// On an item that attributes can be applied to. A placed graphic takes only some.
class IGraphicAttributeTarget : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGRAPHICATTRIBUTETARGET;

    virtual bool Accepts(ClassID attributeClass) const = 0;
};
