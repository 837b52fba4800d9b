#include "host/geometry/IGeometry.h"
#include "host/geometry/IPointListData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/move/MoveCmd.h"
#include "pageitems/state/Locks.h"

namespace {

/// Places each unlocked item at its point of the `IPointListData`.
class MoveAbsoluteCmd final : public MoveCmd {
public:
    using MoveCmd::MoveCmd;

private:
    void Do() override {
        if (!Verify(HasItems(), "MoveAbsoluteCmd got bad item list!")) return;
        const auto* points = Sibling<IPointListData>();
        if (!points || std::ssize(points->Get()) < Items().Length()) return Fail();
        for (int32_t i = 0; i < Items().Length(); ++i) {
            if (const ErrorCode error = Check(Items().GetRef(i), points->Get()[i])) return Fail(error);
        }

        DoNotify();
        for (int32_t i = 0; i < Items().Length(); ++i) Place(Items().GetRef(i), points->Get()[i]);
    }

    /// The shift that takes the item's own left-top corner, wherever turning or mirroring has taken it, to `target`;
    /// none for an item that stays.
    static std::optional<VoPoint> OffsetTo(const IGeometry* geometry, const ITransform* transform, VoPoint target) {
        if (!geometry || !transform || IsPositionLocked(GetUIDRef(geometry))) return std::nullopt;
        return target - TransformInnerPointToPasteboard(transform, geometry->GetStrokeBoundingBox().LeftTop());
    }

    /// A point far out, on a pasteboard that the item's parents shrink, would give the item a matrix that is not
    /// finite.
    static ErrorCode Check(const UIDRef& item, VoPoint target) {
        const auto transform = Query<ITransform>(item);
        const auto offset = OffsetTo(Query<IGeometry>(item), transform, target);
        if (!offset) return kSuccess;
        const VoMatrix moved = Translation(*transform, *offset) * transform->GetInnerToParentMatrix();
        return moved.IsFinite() ? kSuccess : kTooLargeError;
    }

    static void Place(const UIDRef& item, VoPoint target) {
        const auto transform = Query<ITransform>(item);
        if (const auto offset = OffsetTo(Query<IGeometry>(item), transform, target))
            MoveOnPasteboard(*transform, *offset);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(MoveAbsoluteCmd, kMoveAbsoluteCmdImpl);
