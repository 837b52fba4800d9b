/*
 * Applies one transformation to the selected parts of several paths. The matrix, given in some
 * coordinate space and about some origin, is first converted into a delta for each item's inner
 * space; the path geometry then changes its selected components by that delta, and the document's
 * subject hears of the command.
 */
#include "host/commands/Command.h"
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/Spaces.h"
#include "host/items/ItemIDs.h"
#include "host/notify/ISubject.h"
#include "host/paths/PathCmdData.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/state/Locks.h"
#include "pageitems/transform/ITransformCmdData.h"

namespace {

/// Transforms the selected points and segments of the unlocked items, which keep their matrices.
class TransformPathPointsCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const auto& data = Data<ITransformCmdData>();
        const PathSelectionList& selection = Data<IPathSelectionData>().Get();
        const std::vector<VoMatrix> deltas = ComputeInnerDeltas(Items(), data.GetCoordinateSpace(),
                                                                data.GetTransformOrigin(), data.GetTransformMatrix());
        // Looks at all the deltas before the first path changes, so this failure leaves nothing
        // half transformed.
        if (!std::ranges::all_of(deltas, &VoMatrix::IsFinite)) return Fail(kTooLargeError);

        for (int32_t i = 0; i < Items().Length(); ++i) {
            const UIDRef item = Items().GetRef(i);
            const auto path = Query<IPathGeometry>(item);
            // Skips single items without failing. The deltas pair with the items by position, so
            // the loop runs over the full list and not a filtered one.
            if (!path || deltas[i].exactly_identity() || IsPositionLocked(item)) continue;
            path->TransformPathSelection(selection.GetComponentList(item), deltas[i]);
        }
    }

    void DoNotify() override {
        // One message covers the whole command, and it goes out even if every item was skipped.
        if (const auto document = Query<ISubject>(GetRootRef(GetTarget()))) {
            document->ModelChange({kTransformPathPointsCmdBoss, IID_IGEOMETRY_CHANGE, this});
        }
    }

    VoString CreateName() const override { return "Transform Path Points"; }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(TransformPathPointsCmd);
