#include "host/document/DocumentIDs.h"
#include "host/geometry/IBoundsData.h"
#include "host/geometry/ITransform.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/resize/ResizePlan.h"
#include "pageitems/basic/resize/ResizingCmd.h"
#include "pageitems/basic/transform/TransformUsageLog.h"
#include "pageitems/resize/IResizeItemsCmdData.h"

namespace {

/// The two edges of a rectangle that one axis runs between.
struct Axis {
    VoReal VoRect::*start;
    VoReal VoRect::*end;

    VoReal Extent(const VoRect& r) const { return r.*end - r.*start; }
};

constexpr Axis kAxes[] = {{&VoRect::left, &VoRect::right}, {&VoRect::top, &VoRect::bottom}};

ErrorCode SetBounds(const ResizePlan& plan, const ResizeRecord& record, const VoRect& bounds) {
    return record.item->SetBoundingBox(plan.boundsKind, record.rootTransform, bounds);
}

/// A refusal is not the command's failure yet, so it clears the global error code.
bool TrySetBounds(const ResizePlan& plan, const ResizeRecord& record, const VoRect& bounds) {
    if (SetBounds(plan, record, bounds) == kSuccess) return true;
    ErrorUtils::VoSetGlobalErrorCode(kSuccess);
    return false;
}

/// How far an item that keeps its extent must move to keep its share of the free room in the union. One that spans
/// the whole union moves with its centre.
VoReal ShiftToKeepPlace(const ResizePlan& plan, const VoRect& bounds, const Axis& axis) {
    const VoReal lead = bounds.*axis.start - plan.unionBefore.*axis.start;
    const VoReal roomBefore = axis.Extent(plan.unionBefore) - axis.Extent(bounds);
    const VoReal roomAfter = axis.Extent(plan.unionAfter) - axis.Extent(bounds);
    const VoReal share = roomBefore == 0 ? 0.5 : lead / roomBefore;
    return plan.unionAfter.*axis.start + share * roomAfter - bounds.*axis.start;
}

/// For an item that refused its new bounds: offers it one axis at a time, and moves it on an axis that it refuses.
ErrorCode ResizeAxisByAxis(const ResizePlan& plan, const ResizeRecord& record) {
    VoRect bounds = record.oldBounds;
    for (const Axis& axis : kAxes) {
        VoRect offer = bounds;
        offer.*axis.start = record.newBounds.*axis.start;
        offer.*axis.end = record.newBounds.*axis.end;
        if (TrySetBounds(plan, record, offer)) {
            bounds = offer.Normalized();  // Offered again, a mirror would be undone.
        } else if (const VoReal shift = ShiftToKeepPlace(plan, bounds, axis); shift != 0) {
            bounds.*axis.start += shift;
            bounds.*axis.end += shift;
            if (const ErrorCode error = SetBounds(plan, record, bounds)) return error;
        }
    }
    return kSuccess;
}

/// Resizes the listed items as its `IResizeItemsCmdData` says, and leaves the locked ones as they are.
class ResizeItemsCmd final : public ResizingCmd {
public:
    using ResizingCmd::ResizingCmd;

private:
    void Do() override {
        if (!HasItems()) return;
        const auto* data = Sibling<IResizeItemsCmdData>();
        if (!data) return Fail();

        const ResizePlan plan = PlanResize(Items(), *data);
        if (const ErrorCode refusal = ValidateResize(plan, Sibling<IBoundsData>())) {
            if (!ErrorUtils::HasFailed()) Fail(refusal);
            return;
        }
        AnnounceResize();
        for (const ResizeRecord* refused : Apply(plan)) {
            if (const ErrorCode error = ResizeAxisByAxis(plan, *refused)) return Fail(error);
        }
    }

    /// Answers the records whose items refused them.
    std::vector<const ResizeRecord*> Apply(const ResizePlan& plan) {
        const TransformUsageLog log;
        std::vector<const ResizeRecord*> refused;
        for (const ResizeRecord& record : plan.records) {
            if (record.kind == ResizeRecord::Kind::kNewBounds) {
                resizesPage_ = GetClass(record.item) == kPageBoss;  // The last record decides, whatever the others are.
                if (TrySetBounds(plan, record, record.newBounds)) {
                    log.Record(TransformUsage::kResize, GetUIDRef(record.item));
                } else {
                    refused.push_back(&record);
                }
            } else if (const auto transform = Query<ITransform>(record.item)) {
                transform->PreConcat(record.move);
                log.Record(TransformUsage::kMove, GetUIDRef(record.item));
            }
        }
        return refused;
    }

    VoString CreateName() const override { return "Resize Item"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(ResizeItemsCmd, kResizeItemsCmdImpl);
