#include "geometry/SpaceConversion.h"
#include "host/geometry/IBoundsData.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

using Transform::CoordinateSpace;

namespace {

BoundsCheck DefaultCheckFor(const UIDRef& item) {
    const Utils<IPageItemTypeUtils> types;
    return types && types->IsInline(item) ? BoundsCheck::kMustLieInside : BoundsCheck::kMustTouch;
}

/// Gives every limit in pasteboard coordinates, so there is never a reference object.
class BoundsData final : public CVoUnknown<IBoundsData> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(BoundsCheck mode, const std::optional<VoRect>& limit, const CoordinateSpace& space) override {
        mode_ = mode;
        limit_ = limit;
        space_ = space;
        pasteboard_ = {};
    }

    BoundsCheck GetMode() const override { return mode_; }
    std::optional<VoRect> GetLimit() const override { return limit_; }
    CoordinateSpace GetSpace() const override { return space_; }

    ItemLimit GetLimitFor(const UIDRef& item) const override {
        if (mode_ == BoundsCheck::kNone) return {};
        const std::optional<VoRect> limit =
            limit_ ? SpaceToSpaceMatrix(item.FindBoss(), space_, CoordinateSpace::Pasteboard()).Transform(*limit_)
                   : PasteboardOf(item);
        if (!limit) return {};
        return {mode_ == BoundsCheck::kDefault ? DefaultCheckFor(item) : mode_, *limit};
    }

private:
    /// A spread's pasteboard follows from its pages, which no command that checks bounds changes, and a command
    /// mostly checks items of one spread: so the last spread's is kept.
    std::optional<VoRect> PasteboardOf(const UIDRef& item) const {
        const auto hierarchy = Query<IHierarchy>(item);
        const UID spread = hierarchy ? hierarchy->GetSpreadUID() : kInvalidUID;
        if (pasteboard_.spread != UIDRef{item.database, spread}) {
            const auto geometry = Query<IGeometry>(item.database, spread);
            pasteboard_ = {{item.database, spread},
                           geometry ? std::optional(geometry->GetStrokeBoundingBox(InnerToPasteboardMatrix(geometry)))
                                    : std::nullopt};
        }
        return pasteboard_.bounds;
    }

    struct Pasteboard {
        UIDRef spread;
        std::optional<VoRect> bounds;
    };

    BoundsCheck mode_ = BoundsCheck::kNone;
    std::optional<VoRect> limit_;
    CoordinateSpace space_ = CoordinateSpace::Spread();
    mutable Pasteboard pasteboard_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(BoundsData);
