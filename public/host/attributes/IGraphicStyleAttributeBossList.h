#pragma once

#include <span>

#include "host/attributes/AttributeBossList.h"

/// The stored attributes of an item, or of a workspace's defaults. A change invalidates the item's caches; one that
/// would leave every value as it is does nothing at all.
class IGraphicStyleAttributeBossList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGRAPHICSTYLEATTRIBUTEBOSSLIST;

    /// The attribute in effect, as `IGraphicAttributeOwner` answers it.
    virtual Attribute QueryAttribute(ClassID attributeClass) const = 0;

    template <class I>
    InterfacePtr<I> QueryAttribute(ClassID attributeClass) const {
        return Query<I>(QueryAttribute(attributeClass));
    }

    /// Only what was applied, without the defaults of the other classes.
    virtual const AttributeBossList& GetAttributes() const = 0;

    /// Leaves out what the item does not accept.
    virtual void ApplyAttributes(const AttributeBossList& attributes) = 0;
    void AddAttribute(const Attribute& attribute) { ApplyAttributes({attribute}); }

    virtual void RemoveAttributes(std::span<const ClassID> attributeClasses) = 0;
};
