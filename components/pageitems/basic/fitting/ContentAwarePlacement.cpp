#include "host/geometry/ITransform.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/basic/fitting/ContentAwareCrop.h"
#include "pageitems/basic/fitting/Frames.h"
#include "pageitems/basic/transform/TransformCommand.h"
#include "pageitems/fitting/IFrameContentFacade.h"
#include "pageitems/fitting/IFrameContentUtils.h"
#include "pageitems/geometry/IGeometryFacade.h"
#include "pageitems/transform/ITransformFacade.h"

namespace {

using Transform::CoordinateSpace;

VoRect PathBoundsOf(const UIDRef& item) {
    return Utils<Facade::IGeometryFacade>()->GetItemBounds(item, CoordinateSpace::Pasteboard(),
                                                           Geometry::BoundsKind::kPath);
}

bool IsLiving(const UIDRef& item) { return item.database && item.uid && GetClass(item); }

/// Takes the content's own transformation off, and turns it as its pixels were turned.
ErrorCode StandUpright(const UIDRef& content, VoReal degrees) {
    const Utils<Facade::ITransformFacade> transforms;
    if (!transforms->CanClearTransformations(content, CoordinateSpace::Pasteboard())) {
        ASSERT_FUNC(
            "Content Aware Fit: ContentAwareFitCmd, CanRemoveItemsTransformations failed to remove content "
            "transforms.");
        return kFailure;
    }
    ErrorCode status = transforms->ClearTransformations(content, CoordinateSpace::Pasteboard());
    if (status == kSuccess && !IsZero(degrees)) status = TransformContentItems(content, VoMatrix::Rotation(degrees));
    return status;
}

/// Scales the content so that the crop covers the frame, and answers the points that a pixel of the crop then takes
/// across and down.
std::optional<VoPoint> ScaleToCover(const UIDRef& content, const PixelCrop& crop, const VoRect& frameBounds) {
    const VoRect contentBounds = PathBoundsOf(content);
    // Content without extent has no pixels per point.
    if (IsZero(contentBounds.Width()) || IsZero(contentBounds.Height())) return std::nullopt;
    VoReal sx = 1, sy = 1;
    if (!AreEqual(contentBounds.Width(), crop.image.Width()) ||
        !AreEqual(contentBounds.Height(), crop.image.Height())) {
        sx = crop.image.Width() / contentBounds.Width();
        sy = crop.image.Height() / contentBounds.Height();
    }
    const auto transform = Query<ITransform>(content);
    const VoReal kx = frameBounds.Width() / crop.crop.Width(), ky = frameBounds.Height() / crop.crop.Height();
    const VoReal xScale = sx * kx * transform->GetItemScaleX(), yScale = sy * ky * transform->GetItemScaleY();

    // The crop is centred by the factor that decided the scale, so that a crop of another ratio is centred too; and
    // the content is scaled whenever that scale is not 1, also when the crop's pixels are as many as the frame's
    // points.
    const bool xDecides = IsGreater(xScale, yScale);
    const VoReal scale = xDecides ? xScale : yScale;
    if (!AreEqual(scale, 1) && TransformContentItems(content, VoMatrix::Scaling(scale, scale)) != kSuccess) {
        return std::nullopt;
    }
    // A picture shown at other proportions than its pixels' has other points per pixel down than across: one factor
    // for both would centre the crop off the frame. Equal factors give the deciding one on both axes.
    return xDecides ? VoPoint{kx, kx * sx / sy} : VoPoint{ky * sy / sx, ky};
}

}  // namespace

ErrorCode TransformContentItems(const UIDList& items, const VoMatrix& matrix) {
    const NewCommand command =
        NewTransformCommand(items, CoordinateSpace::Pasteboard(), Transform::TransformOrigin::CenterOfPathBounds(),
                            Transform::TransformValue::By(matrix), ScalingMode::kByPreference, BoundsCheck::kNone);
    return command ? command.Process() : kFailure;
}

ErrorCode PlaceContentOnCrop(const UIDRef& frame, const PixelCrop& crop, VoReal degrees) {
    const Utils<Facade::IFrameContentFacade> facade;
    if (!IsLiving(frame)) return kFailure;
    const std::optional<FrameFittingOptions> options = facade->GetFrameFittingOptions(frame);
    if (!options || !facade->CanApplyFrameFittingOptions(frame)) return kFailure;

    const FrameFittingOptions cleared{options->referencePoint, {}, FittingType::kNone, AutoFit::kOff};
    if (facade->SetFrameFittingOptions(frame, cleared, true) != kSuccess) return kFailure;
    const UIDRef content = SingleContent(frame);
    if (!content.uid || StandUpright(content, degrees) != kSuccess) return kFailure;

    const VoRect frameBounds = PathBoundsOf(frame);
    const std::optional<VoPoint> pointsPerPixel = ScaleToCover(content, crop, frameBounds);
    if (!pointsPerPixel) return kFailure;

    const VoRect contentBounds = PathBoundsOf(content);
    const VoRect placed = VoMatrix::Scaling(pointsPerPixel->x, pointsPerPixel->y).Transform(crop.crop);
    const VoPoint offset{
        (frameBounds.left + frameBounds.Width() / 2) - (contentBounds.left + placed.left + placed.Width() / 2),
        (frameBounds.top + frameBounds.Height() / 2) - (contentBounds.top + placed.top + placed.Height() / 2)};
    if (TransformContentItems(content, VoMatrix::Translation(offset)) != kSuccess) return kFailure;

    const VoRect cropAmounts = Utils<IFrameContentUtils>()->GetCropAmounts(frame).value_or(VoRect{});
    // Applying the options now would fit the frame again by auto-fit's fitting type, and lose the crop.
    const bool applyNow = options->autoFit != AutoFit::kOn;
    return facade->SetFrameFittingOptions(
        frame, {options->referencePoint, cropAmounts, FittingType::kNone, options->autoFit}, applyNow);
}
