/*
 * Centres content in two steps: it first sets a proportional auto-fit to the centre reference
 * point, then moves the content by the distance between the two centres. An error in the first
 * step ends the placement before anything is moved.
 */
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/fitting/ContentPlacementCmd.h"
#include "pageitems/basic/fitting/Frames.h"
#include "pageitems/fitting/IFrameContentFacade.h"

namespace {

/// Moves the centre of what shows of the content onto the centre of the frame.
class CenterContentInFrameCmd final : public ContentPlacementCmd {
public:
    using ContentPlacementCmd::ContentPlacementCmd;

private:
    ErrorCode Place(ITransform& content, const IGeometry& frame) const override {
        if (const ErrorCode error = CenterAutoFit(frame)) return error;
        // Measured after the options are set, since applying them may already have moved or scaled
        // the content.
        const VoRect shown = WithinPaths(&content, Query<IGeometry>(&content)->GetStrokeBoundingBox());
        // The centre is found in the content's own coordinates, so its matrix has to bring it into
        // the frame's before the subtraction.
        const VoPoint center = content.GetInnerToParentMatrix().Transform(shown.Center());
        content.TranslateItem(frame.GetStrokeBoundingBox().Center() - center);
        return kSuccess;
    }
    VoString CreateName() const override { return "Center Content"; }

    /// A proportional auto-fit would otherwise take the content back to the old reference point.
    static ErrorCode CenterAutoFit(const IGeometry& frame) {
        FrameFittingOptions options = OptionsOf(frame);
        // Fitting content to the frame fills it on both axes, which leaves no slack for a
        // reference point to share out.
        const bool isProportional =
            options.fittingType != FittingType::kNone && options.fittingType != FittingType::kFitContentToFrame;
        if (options.autoFit != AutoFit::kOn || !isProportional || options.referencePoint == ReferencePoint::kCenter) {
            return kSuccess;
        }
        options.referencePoint = ReferencePoint::kCenter;
        return Utils<Facade::IFrameContentFacade>()->SetFrameFittingOptions(GetUIDRef(&frame), options, true);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(CenterContentInFrameCmd, kCenterContentInFrameCmdImpl);
