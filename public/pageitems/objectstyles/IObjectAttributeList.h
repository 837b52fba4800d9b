#pragma once

#include "host/attributes/AttributeBossList.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

/// On an object style or an attribute target, once for each family of attributes: query it by the family's ID, such
/// as `IID_IGFXOBJECTATTRIBUTELIST`. Each change counts as one, without comparing.
class IObjectAttributeList : public IVoUnknown {
public:
    virtual int32_t CountBosses() const = 0;
    /// No class, and nil, outside the list.
    virtual ClassID GetClassN(int32_t index) const = 0;
    virtual InterfacePtr<IVoUnknown> QueryBossN(int32_t index, VoIID iid) const = 0;
    /// Nil when the list lacks the class.
    virtual InterfacePtr<IVoUnknown> QueryByClassID(ClassID attributeClass, VoIID iid) const = 0;

    /// Adds the attribute, or takes the place of the one of its class. `attributeClass` is the attribute's own.
    virtual void ApplyAttribute(const IVoUnknown* attribute, ClassID attributeClass = {}) = 0;
    virtual void ApplyAttributes(const AttributeBossList& attributes) = 0;
    virtual void ClearOverride(ClassID attributeClass) = 0;
    /// Removes the classes that `attributes` holds, whatever their values.
    virtual void ClearOverrides(const AttributeBossList& attributes) = 0;
    virtual void ClearAllOverrides() = 0;
    virtual bool ContainsAttribute(ClassID attributeClass) const = 0;

    virtual const AttributeBossList& GetAttributeBossList() const = 0;
};
