#include "host/items/LockedItems.h"
#include "host/selection/ILayoutSelection.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/align/AlignCommands.h"
#include "pageitems/basic/selection/LayoutSuite.h"
#include "pageitems/selection/IAlignAndDistributeSuite.h"

namespace {

class AlignAndDistributeSuiteLayoutCSB final : public LayoutSuite<IAlignAndDistributeSuite> {
public:
    using LayoutSuite::LayoutSuite;

    bool CanAlign(int32_t number) const override {
        const auto type = AlignType::FromNumber(number);
        if (!Verify(type, "Unknown Alignment type AlignAndDistributeSuiteLayoutCSB::CanAlign()")) return false;
        if (type->reference == AlignTo::kKeyObject) return HasKeyObject() && CanArrange(2);
        return CanArrange(type->reference == AlignTo::kSelection ? 2 : 1);
    }

    bool CanDistribute(int32_t number, VoReal /*spacing*/, bool evenly) const override {
        const auto type = DistributeType::FromNumber(number);
        if (!Verify(type, "Unknown Distribute type AlignAndDistributeSuiteLayoutCSB::CanDistribute()")) return false;
        if (evenly && type->reference == AlignTo::kKeyObject) return false;
        return CanArrange(evenly && type->reference == AlignTo::kSelection ? 3 : 2);
    }

    bool HasMultipleItems() const override { return SelectedItems().Length() > 1; }
    bool HasKeyObject() const override { return KeyObject() != UIDRef(); }
    bool HasKeyObjectOrMultipleItems() const override { return HasKeyObject() || HasMultipleItems(); }
    bool IsKeyObjectSelected() const override { return SelectedItems().Contains(KeyObject().uid); }

    ErrorCode AlignItems(int32_t type) override {
        return NewAlignCommand(SelectedItems(), type, KeyObject()).Process();
    }

    ErrorCode DistributeItems(int32_t type, VoReal spacing, bool evenly) override {
        return NewDistributeCommand(SelectedItems(), type, spacing, evenly, KeyObject()).Process();
    }

    ErrorCode SetKeyObject(const UIDRef& key) override {
        if (const UIDRef chosen = key ? key : SelectedItems().First()) SelectKeyObject(chosen);
        return NewSetAlignToCommand(AlignToAction::kKeyObject).Process();
    }

    ErrorCode ClearKeyObject() override {
        SelectKeyObject({});
        return kSuccess;
    }

    ErrorCode ToggleKeyObject(const UIDRef& item) override {
        return item == KeyObject() ? ClearKeyObject() : SetKeyObject(item);
    }

private:
    bool CanArrange(int32_t fewestItems) const {
        const UIDList items = SelectedItems();
        return items.Length() >= fewestItems && !AreItemsAllLocked(items);
    }

    UIDRef KeyObject() const {
        const auto* target = Sibling<ILayoutTarget>();
        return target ? target->GetKeyObject() : UIDRef();
    }

    void SelectKeyObject(const UIDRef& key) const {
        if (const auto selection = QuerySelector<ILayoutSelection>()) selection->SetKeyObject(key);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(AlignAndDistributeSuiteLayoutCSB, kAlignAndDistributeSuiteLayoutCSBImpl);
