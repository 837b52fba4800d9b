/*
 * Builds one compound command that draws selected pieces of a path as a new spline, without
 * running it. Its steps depend on their order: make the spline, give it the source's place, move
 * it by the offset, and only then add the pieces. The steps after the first name no item, as they
 * are meant for the spline that the first one makes.
 */
#include "pageitems/basic/scrap/DuplicatePieces.h"

#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/geometry/IBoundsData.h"
#include "host/geometry/IPathGeometry.h"
#include "host/items/IGraphicFrameData.h"
#include "host/objectmodel/Utils.h"
#include "host/paths/PathCmdData.h"
#include "pageitems/creation/INewPageItemCmdData.h"
#include "pageitems/state/Locks.h"
#include "pageitems/transform/ITransformCmdData.h"
#include "pageitems/transform/ITransformFacade.h"

namespace {

using Transform::CoordinateSpace;
using Transform::TransformValue;

InterfacePtr<ICommand> NewSplineCommand(const IVoUnknown* source, const UIDRef& layer) {
    const auto frame = Query<IGraphicFrameData>(source);
    // A source without frame data is treated as a plain item.
    const GraphicAttrMode mode =
        frame && frame->IsGraphicFrame() ? GraphicAttrMode::kGraphicFrame : GraphicAttrMode::kItem;
    const auto fill = [&](INewPageItemCmdData& data) {
        data.Set(layer.database, kSplineItemBoss, mode, layer.uid);
        data.SetItemOptionFlag(false);
        data.SetStylePolicy(StylePolicy::kByMode);
    };
    return NewCommand(kNewPageItemCmdBoss).With<INewPageItemCmdData>(fill).Get();
}

// Both transforms run before any piece is added, and ask for no bounds check.
InterfacePtr<ICommand> UncheckedTransformCommand(const TransformValue& value) {
    return NewCommand(kTransformPageItemsCmdBoss)
        .Set<IBoundsData>(BoundsCheck::kNone)
        .Set<ITransformCmdData>(CoordinateSpace::Pasteboard(), Transform::TransformOrigin::InnerOrigin(), value,
                                ScalingMode::kByPreference)
        .Get();
}

InterfacePtr<ICommand> AddPathCommand(const IPathGeometry& source, const PathPiece& piece) {
    return NewCommand(kSetPathGeometryCmdBoss)
        .Set<IPathTransformData>(PathInsertion{})
        .With<IPathGeometry>([&](IPathGeometry& paths) { AppendPiece(paths, source, piece); })
        .Get();
}

}  // namespace

InterfacePtr<ICommand> CreateDuplicatePiecesCommand(const IPathGeometry& source, const std::vector<PathPiece>& pieces,
                                                    const UIDRef& layer, const VoPoint& offset) {
    // The pieces are copied in the source's inner coordinates, so the new spline needs the
    // source's full matrix to show them in the same place.
    const VoMatrix toPasteboard =
        Utils<Facade::ITransformFacade>()->GetRootTransforms(GetUIDRef(&source), CoordinateSpace::Pasteboard()).front();
    const auto fill = [&](ICompoundCmdData& steps) {
        steps.Append(NewSplineCommand(&source, layer));
        // This sets the whole matrix and would wipe out an earlier move, so the offset has to
        // follow it.
        steps.Append(UncheckedTransformCommand(TransformValue::To(toPasteboard)));
        steps.Append(UncheckedTransformCommand(TransformValue::TranslateBy(offset)));
        if (IsPositionLocked(&source)) {
            steps.Append(
                NewCommand(kSetLockPositionCmdBoss).Set<IIntData>(static_cast<int32_t>(LockType::kUnlock)).Get());
        }
        // Reads the first piece, so the list must not be empty.
        if (!pieces.front().isWhole) steps.Append(CmdUtils::CreateCommand(kPrepareOpenPathCmdBoss));
        // One path is added per piece, in list order. SelectPieces numbers the new paths by the
        // same order.
        for (const PathPiece& piece : pieces) steps.Append(AddPathCommand(source, piece));
    };
    return NewCommand(kItemCompoundCmdBoss).With<ICompoundCmdData>(fill).Get();
}
