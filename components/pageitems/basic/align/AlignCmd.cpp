#include "host/items/LockedItems.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/align/ArrangingCmd.h"

namespace {

/// Lines up one edge of each unlocked item with the same edge of a reference.
class AlignCmd final : public ArrangingCmd {
public:
    using ArrangingCmd::ArrangingCmd;

private:
    void Do() override {
        if (!Verify(HasItemList(), "AlignCmd got bad item list!") || !HasItems()) return;
        const auto type = AlignType::FromNumber(Data<IIntData>().Get());
        if (!Verify(type, "AlignCmd::CalculateAlignToRect() Bad align type!")) return;
        const std::optional<VoRect> reference = CalculateAlignToRect(*type);
        if (!reference) return;

        UIDList movable = Items();
        FilterLockedItems(movable);
        const Edge edge = EdgeOf(type->option);
        const auto sequence = BeginSequence();
        for (const UIDRef item : movable) {
            if (const ErrorCode error = MoveEdge(item, edge, edge.Of(*reference))) return Fail(error);
        }
    }

    std::optional<VoRect> CalculateAlignToRect(AlignType type) const {
        const ReferenceBounds bounds(Items());
        switch (type.reference) {
            case AlignTo::kSelection: return bounds.Selection();
            case AlignTo::kKeyObject: {
                const std::optional<VoRect> key = KeyObjectBounds();
                return key ? bounds.Clipped(*key) : key;
            }
            case AlignTo::kPage: return bounds.Page();
            case AlignTo::kSpread: return bounds.Spread();
            case AlignTo::kMargins: return bounds.Margins();
            case AlignTo::kBleed: break;
        }
        return EdgeOf(type.option).axis == Edge::kVertical ? bounds.PageBleed() : bounds.SpreadBleedByPageTypes();
    }

    VoString CreateName() const override { return "Align"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(AlignCmd, kAlignCmdImpl);
