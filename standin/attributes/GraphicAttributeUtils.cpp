#include <unordered_set>

#include "attributes/AttributeClass.h"
#include "host/attributes/AttributeCmdData.h"
#include "host/attributes/IGradientAttributeUtils.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/items/IHierarchy.h"
#include "objectmodel/HostImplementation.h"

namespace {

class GraphicAttributeUtils final : public CVoUnknown<IGraphicAttributeUtils> {
public:
    using CVoUnknown::CVoUnknown;

    UIDList ExpandItemList(const UIDList& items, VoIID iid) const override {
        UIDList expanded(items.GetDataBase());
        std::unordered_set<UID> seen;
        std::vector<UID> pending(items.UIDs().rbegin(), items.UIDs().rend());
        while (!pending.empty()) {
            const UIDRef item{items.GetDataBase(), pending.back()};
            pending.pop_back();
            if (!seen.insert(item.uid).second) continue;
            if (Has(item, iid)) {
                expanded.Append(item);
            } else if (GetClass(item) == kGroupItemBoss) {
                const UIDList members = GetChildren(item);
                pending.insert(pending.end(), members.UIDs().rbegin(), members.UIDs().rend());
            }
        }
        return expanded;
    }

    InterfacePtr<IVoUnknown> QueryGraphicDefaults(IDataBase* database) const override {
        return QueryWorkspace(database);
    }

    InterfacePtr<ICommand> CreateApplyAttributesCommand(const AttributeBossList& attributes,
                                                        const UIDList& items) const override {
        return NewCommand(kApplyAttributesCmdBoss, items).Set<IApplyAttributesCmdData>(attributes).Get();
    }

    ErrorCode ApplyAttributes(const AttributeBossList& attributes, const UIDList& items) const override {
        return CmdUtils::ProcessCommand(CreateApplyAttributesCommand(attributes, items));
    }

    InterfacePtr<ICommand> CreateClearAttributeCommand(ClassID attributeClass, const UIDList& items) const override {
        return NewCommand(kRemoveAttributesCmdBoss, items)
            .Set<IRemoveAttributesCmdData>(std::vector{attributeClass})
            .Get();
    }

    /// Swatches of every class are UIDs to the attribute; the class serves hosts that render them apart.
    InterfacePtr<ICommand> CreateSwatchCommand(ClassID, UID swatch, ClassID attributeClass,
                                               const UIDList& items) const override {
        return CreateApplyAttributesCommand({MakeAttribute(attributeClass, swatch)}, items);
    }
};

class GradientAttributeUtils final : public CVoUnknown<IGradientAttributeUtils> {
public:
    using CVoUnknown::CVoUnknown;

    std::vector<ClassID> GetGradientAttributeClasses(const AttributeBossList& attributes) const override {
        std::vector<ClassID> classes;
        for (const Attribute& attribute : attributes) {
            if (IsGradientAttribute(GetClass(attribute))) classes.push_back(GetClass(attribute));
        }
        return classes;
    }

    /// This host draws no gradients, so their parameters need no fitting to an item's bounds. The list stays as it is:
    /// it may hold only some of the attributes, those that the item is to change.
    void AdjustForItem(const UIDRef&, const std::vector<ClassID>&, const AttributeBossList&,
                       AttributeBossList&) const override {}
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(GraphicAttributeUtils);
DEFINE_HOST_IMPLEMENTATION(GradientAttributeUtils);
