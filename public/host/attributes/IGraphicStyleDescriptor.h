#pragma once

#include <vector>

#include "host/attributes/AttributeBossList.h"
#include "host/attributes/AttributeIDs.h"

/// A read-only view of a graphic style: the attributes of all its lists as one.
class IGraphicStyleDescriptor : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGRAPHICSTYLEDESCRIPTOR;

    /// The first attribute of the class, as `iid`; nil when there is none.
    virtual InterfacePtr<IVoUnknown> QueryAttribute(ClassID attributeClass, VoIID iid) const = 0;
    virtual InterfacePtr<IVoUnknown> QueryAttributeOf(ClassID attributeClass, VoIID iid) const = 0;
    /// Every attribute of every list; a class in two lists comes once, as the last of them has it.
    virtual AttributeBossList CreateMergedAttributeList() const = 0;
    /// The class of every attribute of every list, in list order; repeats stay.
    virtual std::vector<ClassID> GetAttributeClasses() const = 0;
};
