#include "host/geometry/IGeometry.h"
#include "host/geometry/IPointListData.h"
#include "libs/publiclib/plugins/Registration.h"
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

        DoNotify();
        for (int32_t i = 0; i < Items().Length(); ++i) Place(Items().GetRef(i), points->Get()[i]);
    }

    static void Place(const UIDRef& item, VoPoint target) {
        const auto geometry = Query<IGeometry>(item);
        const auto transform = Query<ITransform>(item);
        if (!geometry || !transform || IsPositionLocked(item)) return;
        // The item's own left-top corner, wherever turning or mirroring has taken it.
        const VoPoint corner = TransformInnerPointToPasteboard(transform, geometry->GetStrokeBoundingBox().LeftTop());
        MoveOnPasteboard(*transform, target - corner);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(MoveAbsoluteCmd, kMoveAbsoluteCmdImpl);
