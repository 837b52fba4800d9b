#include "host/items/Arranger.h"
#include "host/items/LockedItems.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/align/ArrangingCmd.h"
#include "pageitems/basic/align/Distribution.h"
#include "pageitems/state/Locks.h"

namespace {

Distribution Measure(UIDList items, DistributeKind kind) {
    Arranger::SortItemsBackToFront(items);
    std::vector<Distribution::Item> measured;
    measured.reserve(items.UIDs().size());
    for (const UIDRef item : items) measured.push_back({item, VisibleBounds(item), IsPositionLocked(item)});
    return {std::move(measured), kind};
}

std::optional<VoRect> AreaOf(AlignTo reference, const ReferenceBounds& bounds) {
    switch (reference) {
        case AlignTo::kPage: return bounds.Page();
        case AlignTo::kSpread: return bounds.Spread();
        case AlignTo::kMargins: return bounds.Margins();
        case AlignTo::kBleed: return bounds.SpreadBleed();  // Unlike aligning, whatever the types of the pages.
        default: return std::nullopt;
    }
}

/// Spreads the items along one axis, evenly or by a fixed spacing.
class DistributeCmd final : public ArrangingCmd {
public:
    using ArrangingCmd::ArrangingCmd;

private:
    void Do() override {
        if (!Verify(HasItemList(), "DistributeCmd got bad item list!") || !HasItems()) return;
        const auto type = DistributeType::FromNumber(Data<IIntData>().Get());
        if (!Verify(type, "DistributeCmd::CalculateStartRect() Bad distribute type!")) return;
        const std::optional<Distribution> plan = Plan(*type);
        if (!plan) return;

        const Edge edge = EdgeOf(type->option);
        const auto sequence = BeginSequence();
        for (const Distribution::Item& item : plan->Items()) {
            if (const ErrorCode error = MoveEdge(item.ref, edge, edge.Of(item.bounds))) return Fail(error);
        }
    }

    std::optional<Distribution> Plan(DistributeType type) const {
        if (type.reference == AlignTo::kSelection) return PlanWithinSelection(type.option);
        if (type.reference == AlignTo::kKeyObject) return PlanAroundKeyObject(type.option);
        return PlanAcrossArea(type);
    }

    Distribution PlanWithinSelection(DistributeKind kind) const {
        Distribution plan = Measure(Items(), kind);
        IsEven() ? plan.SpreadEvenly() : plan.Space(Spacing());
        return plan;
    }

    std::optional<Distribution> PlanAroundKeyObject(DistributeKind kind) const {
        const std::optional<VoRect> key = KeyObjectBounds();
        if (!key) return std::nullopt;
        Distribution plan = Measure(Items(), kind);
        plan.SpaceAround({KeyObject(), *key}, Spacing());
        return plan;
    }

    std::optional<Distribution> PlanAcrossArea(DistributeType type) const {
        if (IsEven() && Items().Length() < 2) return std::nullopt;
        const std::optional<VoRect> area = AreaOf(type.reference, ReferenceBounds(Items()));
        UIDList movable = Items();
        FilterLockedItems(movable);
        if (!area || movable.IsEmpty()) return std::nullopt;

        Distribution plan = Measure(std::move(movable), type.option);
        IsEven() ? plan.SpreadEvenlyAcross(*area) : plan.SpaceFrom(*area, Spacing());
        return plan;
    }

    /// A key object forces the fixed spacing, even for a type that does not refer to it.
    bool IsEven() const { return Data<IDistributeUseSpacingData>().Get() && KeyObject() == UIDRef(); }
    VoReal Spacing() const { return Data<IDistributeSpacingData>().Get(); }

    VoString CreateName() const override { return "Distribute"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(DistributeCmd, kDistributeCmdImpl);
