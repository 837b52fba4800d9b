#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "attributes/AttributeClass.h"
#include "database/DataBase.h"
#include "host/attributes/AttributeCmdData.h"
#include "host/attributes/IGradientAttributeUtils.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/items/IHierarchy.h"
#include "objectmodel/HostImplementation.h"
#include "objectmodel/ObjectModel.h"

namespace {

/// Leaves each UID where it first stands, and removes the others.
void KeepFirstOfEach(std::vector<UID>& uids) {
    // Lists of items are mostly in the order of their UIDs, and hold each once.
    if (std::ranges::adjacent_find(uids, std::greater_equal<>()) == uids.end()) return;
    std::vector<std::pair<UID, std::size_t>> places;
    places.reserve(uids.size());
    for (std::size_t index = 0; index < uids.size(); ++index) places.emplace_back(uids[index], index);
    std::ranges::sort(places);
    std::vector<bool> isFirst(uids.size());
    for (std::size_t at = 0; at < places.size(); ++at) {
        if (at == 0 || places[at].first != places[at - 1].first) isFirst[places[at].second] = true;
    }
    std::size_t index = 0;
    std::erase_if(uids, [&](UID) { return !isFirst[index++]; });
}

class GraphicAttributeUtils final : public CVoUnknown<IGraphicAttributeUtils> {
public:
    using CVoUnknown::CVoUnknown;

    UIDList ExpandItemList(const UIDList& items, VoIID iid) const override {
        IDataBase* database = items.GetDataBase();
        UIDList expanded(database);
        if (!database) return expanded;
        // Most commands are given one item that has the interface: it stands for itself.
        if (items.Length() == 1 && Has(items.GetRef(0), iid)) return items;
        expanded.UIDs().reserve(items.Length());
        // Only groups are remembered as they are walked, which stops a cycle; the items found are made unique after,
        // as a set of every item would cost a node each.
        std::unordered_set<UID> groups;
        std::vector<UID> pending;
        const auto visit = [&](UID uid) {
            pending.push_back(uid);
            while (!pending.empty()) {
                const UIDRef item{database, pending.back()};
                pending.pop_back();
                if (Has(item, iid)) {
                    expanded.Append(item.uid);
                } else if (GetClass(item) == kGroupItemBoss && groups.insert(item.uid).second) {
                    const UIDList members = GetChildren(item);
                    pending.insert(pending.end(), members.UIDs().rbegin(), members.UIDs().rend());
                }
            }
        };
        const auto& uids = items.UIDs();
        const DataBase& objects = DataBase::Of(*database);
        for (std::size_t index = 0; index < uids.size(); ++index) {
            // Many items lie all over memory, and only their bosses are asked here.
            PrefetchAhead(index, uids.size(), {}, [&](std::size_t at) { return objects.FindBoss(uids[at]); });
            visit(uids[index]);
        }
        KeepFirstOfEach(expanded.UIDs());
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
        // Items given a style one at a time ask of the same list again and again.
        if (last_ && HoldSameAttributes(last_->attributes, attributes)) return last_->classes;
        std::vector<ClassID> classes;
        for (const Attribute& attribute : attributes) {
            if (IsGradientAttribute(GetClass(attribute))) classes.push_back(GetClass(attribute));
        }
        last_ = {attributes, classes};
        return classes;
    }

    /// This host draws no gradients, so their parameters need no fitting to an item's bounds. The list stays as it is:
    /// it may hold only some of the attributes, those that the item is to change.
    void AdjustForItem(const UIDRef&, const std::vector<ClassID>&, const AttributeBossList&,
                       AttributeBossList&) const override {}

private:
    struct LastClasses {
        AttributeBossList attributes;
        std::vector<ClassID> classes;
    };
    mutable std::optional<LastClasses> last_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(GraphicAttributeUtils);
DEFINE_HOST_IMPLEMENTATION(GradientAttributeUtils);
