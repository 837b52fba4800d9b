/*
 * Scales content by mapping one rectangle onto another: the content's crop rectangle goes to a
 * target derived from the frame. The base class supplies each content and frame, a subclass
 * supplies only the target, and a transform command applies the mapping. The content's matrix is
 * replaced before that command runs, so the old one is kept and put back on failure.
 */
#include "host/geometry/GeometryFunctions.h"
#include "host/items/ItemIDs.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/fitting/ContentPlacementCmd.h"
#include "pageitems/basic/support/Broadcast.h"
#include "pageitems/basic/transform/TransformCommand.h"
#include "pageitems/fitting/IFrameContentUtils.h"

namespace {

using Transform::CoordinateSpace;

/// Scales the content so that its crop rectangle lands on a target in the frame. Rotation, skew and mirror stay.
class FitContentCmd : public ContentPlacementCmd {
public:
    using ContentPlacementCmd::ContentPlacementCmd;

private:
    /// Both rectangles have an area.
    virtual VoRect Target(const VoRect& frame, const VoRect& crop) const = 0;

    ErrorCode Place(ITransform& content, const IGeometry& frame) const final {
        const VoRect frameRect = frame.GetPathBoundingBox();
        const CropGeometry crop = Utils<IFrameContentUtils>()->ComputeCropRect(content, OptionsOf(frame).cropAmounts);
        // An empty rectangle would put a zero side into the ratios that Target and the resize
        // matrix need, so the content stays as it is and the item counts as done.
        if (frameRect.IsEmpty() || crop.cropRect.IsEmpty()) return kSuccess;
        const VoMatrix cropToTarget = ComputeResizeMatrix(crop.cropRect, Target(frameRect, crop.cropRect));

        const VoMatrix saved = content.GetInnerToParentMatrix();
        // The mapping starts from the crop rectangle, so the content must first stand where that
        // rectangle was measured. Applied on top of the old matrix, it would miss the target.
        content.SetInnerToParentMatrix(crop.contentToCrop);
        const ErrorCode result =
            NewTransformCommand(GetUIDRef(&content), CoordinateSpace::Parent(),
                                Transform::TransformOrigin::AtPoint(CoordinateSpace::Inner(), {}),
                                Transform::TransformValue::By(cropToTarget), ScalingMode::kKeep, BoundsCheck::kNone)
                .Process();
        // The matrix was set directly, outside the transform command, so it has to be restored
        // here.
        if (result != kSuccess) content.SetInnerToParentMatrix(saved);
        return result;
    }

    void DoNotify() final {
        ContentPlacementCmd::DoNotify();
        Broadcast(*this, kItemsResizedChange, IID_IGEOMETRY_CHANGE);
    }
};

class FitContentToFrameCmd final : public FitContentCmd {
public:
    using FitContentCmd::FitContentCmd;

private:
    VoRect Target(const VoRect& frame, const VoRect&) const override { return frame; }
    VoString CreateName() const override { return "Fit Content to Frame"; }
};

/// Leaves the content at the frame's left-top corner.
class FitContentPropCmd final : public FitContentCmd {
public:
    using FitContentCmd::FitContentCmd;

private:
    VoRect Target(const VoRect& frame, const VoRect& crop) const override {
        const VoReal ratio = crop.Width() / crop.Height();
        const bool isNarrower = ratio < frame.Width() / frame.Height();
        // A crop of 200 by 100 in a frame of 100 by 100 has ratio 2 and is not narrower. Fitting
        // then takes the frame's width and gives 100 by 50; filling takes its height and gives 200
        // by 100. Equal ratios give the frame's own size either way.
        const VoPoint size = isNarrower == Fills() ? VoPoint{frame.Width(), frame.Width() / ratio}
                                                   : VoPoint{frame.Height() * ratio, frame.Height()};
        return VoRect::FromCorners(frame.LeftTop(), frame.LeftTop() + size);
    }
    VoString CreateName() const override {
        return Fills() ? "Fill Frame Proportionally" : "Fit Content Proportionally";
    }

    bool Fills() const { return Data<IBoolData>(IID_IFILLPROPORTIONALLYDATA).Get(); }
};

}  // namespace

DEFINE_IMPLEMENTATION(FitContentToFrameCmd, kFitContentToFrameCmdImpl);
DEFINE_IMPLEMENTATION(FitContentPropCmd, kFitContentPropCmdImpl);
