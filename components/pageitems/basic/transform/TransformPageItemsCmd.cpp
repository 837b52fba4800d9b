/*
 * Applies one transformation to a list of items as an undoable command. Setting up the target
 * notes whether the first item is a spread or a page, and these flags later steer undo, the pause
 * of layout adjustment and the broadcasts. The work then runs in a fixed order: check, notify,
 * compute all deltas, apply them, and redefine the scaling if asked. The kind of transformation,
 * worked out from the data, supplies the undo name and the usage log.
 */
#include <cmath>
#include <optional>

#include "host/commands/Command.h"
#include "host/document/ISpread.h"
#include "host/geometry/ITransform.h"
#include "host/items/ItemIDs.h"
#include "host/objectmodel/Utils.h"
#include "host/session/SessionState.h"
#include "host/session/TransformSwitches.h"
#include "host/text/TextScaleContext.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/support/Broadcast.h"
#include "pageitems/basic/transform/LayoutAdjustmentPause.h"
#include "pageitems/basic/transform/TransformCommand.h"
#include "pageitems/basic/transform/TransformUsageLog.h"
#include "pageitems/fitting/IFrameContentFacade.h"
#include "pageitems/state/Locks.h"
#include "pageitems/transform/ITransformFacade.h"

namespace {

using Transforms = std::vector<InterfacePtr<ITransform>>;

/// What the user would call the transformation. A translation on top of something else does not count.
TransformUsage Classify(const ITransformCmdData& data) {
    // A pure move must be caught before the translation is masked out below, which would leave no
    // content at all.
    if (data.GetMatrixContent() == MatrixContent::kTranslation) return TransformUsage::kMove;
    const MatrixContent content = data.GetMatrixContent() & MatrixContent::kAllButTranslation;
    if (content == MatrixContent::kRotation) return TransformUsage::kRotate;
    if (content == MatrixContent::kSkew) return TransformUsage::kSkew;

    const TransformValues factors = data.GetTransformMatrix().matrix.GetTransformValues();
    // Mirrored axes keep the size too: factors of -1 and 1 make a flip, 2 and 2 a scale.
    const bool keepsSize = std::abs(factors.scaleX) == 1 && std::abs(factors.scaleY) == 1;
    if (content == MatrixContent::kScale) return keepsSize ? TransformUsage::kFlip : TransformUsage::kScale;

    // A horizontal flip factors into a vertical one and a half turn.
    const bool isTurnedFlip =
        content == (MatrixContent::kScale | MatrixContent::kRotation) && keepsSize && IsZero(factors.sine);
    // Factors of 1 and -1 with a turn of 180 degrees have a sine of zero and count as a flip; with
    // a turn of 30 degrees they are general.
    return isTurnedFlip ? TransformUsage::kFlip : TransformUsage::kGeneral;
}

const char* UndoName(TransformUsage usage) {
    switch (usage) {
        case TransformUsage::kMove: return "TransformMoveItem";
        case TransformUsage::kRotate: return "TransformRotateItem";
        case TransformUsage::kSkew: return "TransformSkewItem";
        case TransformUsage::kScale: return "TransformScaleItem";
        case TransformUsage::kFlip: return "TransformFlipItem";
        default: return "TransformTransformItem";
    }
}

/// Leaves locked items as they are, and fails when there are no others.
ErrorCode ApplyDeltas(const Transforms& items, const std::vector<VoMatrix>& deltas, TransformUsage usage) {
    const bool heedsLocks = !SessionIgnoresPositionLocks();
    const TransformUsageLog log;
    // Stays true for an empty list as well, which would then be reported as locked. `Do()`
    // prevents that by its test for items.
    bool allLocked = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (heedsLocks && IsPositionLocked(items[i])) continue;
        allLocked = false;
        log.Record(usage, GetUIDRef(items[i]));
        // An identity delta leaves the matrix untouched, but the item has already been logged and
        // counted as unlocked.
        if (!deltas[i].exactly_identity()) items[i]->PreConcat(deltas[i]);
    }
    return allLocked ? kItemLockedError : kSuccess;
}

std::vector<VoPoint> ScalesOf(const Transforms& items) {
    std::vector<VoPoint> scales;
    scales.reserve(items.size());
    for (const auto& item : items) scales.push_back({item->GetItemScaleX(), item->GetItemScaleY()});
    return scales;
}

/// Has each item report its entry of `scales` again, and works the difference into its content.
ErrorCode RedefineScalingTo(const UIDList& items, const std::vector<VoPoint>& scales) {
    // One context serves all the items, though each needs a call of its own because its scale may
    // differ.
    TextScaleContext context(items.GetDataBase());
    Utils<Facade::IFrameContentFacade>()->NotifyRootOfItems(items);

    const Utils<Facade::ITransformFacade> facade;
    for (int32_t i = 0; i < items.Length(); ++i) {
        const auto [x, y] = scales[i];
        // Items that were locked or cannot take up a scale are filtered out by the facade and
        // yield success, so they do not end the loop.
        if (const ErrorCode error = facade->RedefineScalingTo(&context, items.GetRef(i), x, y)) return error;
    }
    return kSuccess;
}

/// Moves, scales, rotates, skews or flips the listed items, as its `ITransformCmdData` says.
class TransformPageItemsCmd final : public Command {
public:
    using Command::Command;

private:
    void SetUpTarget() override {
        const UIDRef first = Items().First();
        // A plain move neither reshapes a page nor leaves undo, whatever the first item is.
        const bool isMove = Content() == MatrixContent::kTranslation;
        transformsSpread_ = Has<ISpread>(first);
        reshapesPage_ = !isMove && GetClass(first) == kPageBoss;
        // Set for a spread that is scaled, rotated or the like, unless the switch lets such
        // changes into undo.
        outsideUndo_ = !isMove && transformsSpread_ && !ts_AllowSpreadTransformToUndo;
        if (outsideUndo_) SetUndoability(Undoability::kAutoUndo);
    }

    void Do() override {
        // The pause must begin before the items change. It is a member, not a local, because
        // `DoNotify()` ends it.
        if (reshapesPage_) pause_.emplace(GetTarget());
        const DBChangesMonitorDisabler unmonitored(outsideUndo_ ? GetTarget() : nullptr);
        if (HasItems()) Fail(TransformItems());
    }

    ErrorCode TransformItems() {
        if (!Verify(data_, "data")) return kFailure;
        Verify(Sibling<ICommandChecker>(), "checker");
        // A refusal returns before any broadcast or change.
        if (const ErrorCode refusal = Check()) return refusal;
        DoNotify();

        const Transforms items = ItemsWith<ITransform>();
        // Deltas are matched to transforms by index, so a single item without an `ITransform`
        // would shift the pairs behind it.
        if (std::ssize(items) != Items().Length()) return kFailure;
        // All deltas are computed before the first is applied, so that no item is measured after
        // another has already changed.
        const std::vector<VoMatrix> deltas = ComputeInnerDeltas(Items(), *data_);
        if (!Verify(items.size() == deltas.size(), "fItemList.size() == innerDeltas.size()")) return kFailure;

        const bool redefinesScaling = data_->GetRedefineScaling() == ScalingMode::kRedefine;
        // The scales have to be read before the deltas go in. An item at scale 1 that is doubled
        // is later asked to report 1 again.
        const std::vector<VoPoint> scalesBefore = redefinesScaling ? ScalesOf(items) : std::vector<VoPoint>();
        // If all items are locked, the error returns here and no scaling is redefined.
        if (const ErrorCode error = ApplyDeltas(items, deltas, Classify(*data_))) return error;
        return redefinesScaling ? RedefineScalingTo(Items(), scalesBefore) : kSuccess;
    }

    void DoNotify() override {
        Broadcast(*this, kItemsTransformedChange, IID_ITRANSFORM_CHANGE);
        if (transformsSpread_) Broadcast(*this, kItemsTransformedChange, IID_ISPREADTRANSFORM_CHANGE);
        if (reshapesPage_) Broadcast(*this, kItemsTransformedChange, IID_IPAGETRANSFORM_CHANGE);
        // This also holds for a translation combined with something else, such as a rotation about
        // a distant point.
        if (Includes(Content(), MatrixContent::kTranslation))
            Broadcast(*this, kItemsMovedChange, IID_ITRANSFORM_CHANGE);
        // `TransformItems()` calls this before the matrices change, so the pause is released only
        // once the command is done.
        if (IsDone()) pause_.reset();
    }

    // The name can be asked for without command data, and is then the general one.
    VoString CreateName() const override { return UndoName(data_ ? Classify(*data_) : TransformUsage::kGeneral); }

    MatrixContent Content() const { return data_ ? data_->GetMatrixContent() : MatrixContent::kNone; }

    // May be null; `Content()` then reports `kNone`, and `TransformItems()` fails.
    const ITransformCmdData* const data_ = Sibling<ITransformCmdData>();
    bool transformsSpread_ = false;
    bool reshapesPage_ = false;
    bool outsideUndo_ = false;
    std::optional<LayoutAdjustmentPause> pause_;
};

}  // namespace

DEFINE_IMPLEMENTATION(TransformPageItemsCmd, kTransformPageItemsCmdImpl);
