#pragma once

#include "host/attributes/AttributeBossList.h"
#include "host/commands/ICommand.h"
#include "host/values/ErrorCode.h"

/// Finds the owners of graphic attributes and changes them. "AttributeCmdData.h" describes the commands.
class IGraphicAttributeUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGRAPHICATTRIBUTEUTILS;

    /// The items that carry `iid`, each once and in order. A group that lacks it stands for its members.
    virtual UIDList ExpandItemList(const UIDList& items, VoIID iid = IID_IGRAPHICATTRIBUTETARGET) const = 0;

    /// The boss that carries the `INewItemGraphicDefaults` and the `IGraphicAttributeOwner` of a database's defaults;
    /// nil when there is none.
    virtual InterfacePtr<IVoUnknown> QueryGraphicDefaults(IDataBase* database) const = 0;

    template <class I>
    InterfacePtr<I> QueryGraphicDefaults(IDataBase* database) const {
        return Query<I>(QueryGraphicDefaults(database));
    }

    virtual InterfacePtr<ICommand> CreateApplyAttributesCommand(const AttributeBossList& attributes,
                                                                const UIDList& items) const = 0;

    /// Makes the command and processes it.
    virtual ErrorCode ApplyAttributes(const AttributeBossList& attributes, const UIDList& items) const = 0;

    /// The class goes back to its default, or to being absent.
    virtual InterfacePtr<ICommand> CreateClearAttributeCommand(ClassID attributeClass, const UIDList& items) const = 0;

    /// Gives the items the swatch, of class `swatchClass`, in the swatch attribute `attributeClass`.
    virtual InterfacePtr<ICommand> CreateSwatchCommand(ClassID swatchClass, UID swatch, ClassID attributeClass,
                                                       const UIDList& items) const = 0;
};
