#include "host/geometry/IGeometry.h"
#include "host/geometry/IPointListData.h"
#include "host/items/IHierarchy.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/geometry/Limits.h"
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

    /// Far out a position swamps the item's size, and later sums with it overflow: an absolute move is held to the
    /// range around the pasteboard that holds a relative one. On a pasteboard that the item's parents shrink, even a
    /// point within it could give the item a matrix that is not finite.
    static ErrorCode Check(const UIDRef& item, VoPoint target) {
        const auto geometry = Query<IGeometry>(item);
        const auto transform = Query<ITransform>(item);
        const auto offset = OffsetTo(geometry, transform, target);
        if (!offset) return kSuccess;
        const VoMatrix moved = Translation(*transform, *offset) * transform->GetInnerToParentMatrix();
        if (!moved.IsFinite()) return kTooLargeError;
        const auto hierarchy = Query<IHierarchy>(item);
        const auto spread = hierarchy ? Query<IGeometry>(item.database, hierarchy->GetSpreadUID()) : nullptr;
        if (!spread) return kSuccess;
        const VoRect pasteboard = spread->GetStrokeBoundingBox(InnerToPasteboardMatrix(spread));
        return CheckRange(geometry->GetStrokeBoundingBox(InnerToPasteboardMatrix(geometry)).MoveRel(*offset),
                          pasteboard);
    }

    static void Place(const UIDRef& item, VoPoint target) {
        const auto transform = Query<ITransform>(item);
        if (const auto offset = OffsetTo(Query<IGeometry>(item), transform, target))
            MoveOnPasteboard(*transform, *offset);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(MoveAbsoluteCmd, kMoveAbsoluteCmdImpl);
