/*
 * Aligns content by a single translation in the frame's coordinates, worked out from the crop
 * amounts and reference point on the command's data.
 */
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/fitting/ContentPlacementCmd.h"
#include "pageitems/basic/fitting/FittingAttributes.h"
#include "pageitems/basic/fitting/Frames.h"
#include "pageitems/fitting/FittingCmdData.h"
#include "pageitems/fitting/IFrameContentUtils.h"

namespace {

/// Moves a reference point of the content's crop rectangle onto the same point of the frame.
class AlignContentInFrameCmd final : public ContentPlacementCmd {
public:
    using ContentPlacementCmd::ContentPlacementCmd;

private:
    // Nothing to align, a mixed crop or a point off the grid leaves the content where it is and
    // still counts as success, so none of them fails the command.
    ErrorCode Place(ITransform& content, const IGeometry& frame) const override {
        const auto& [point, cropAmounts] = Data<IAlignContentInFrameCmdData>().Get();
        if (!HoldsContent(GetUIDRef(&frame))) return kSuccess;
        if (!Verify(!HasMixedCrop(cropAmounts), "Invalid crop amount passed to AlignContentInFrameCmd"))
            return kSuccess;
        if (!IsOnGrid(point)) return kSuccess;

        // The crop rectangle is mapped to the parent's coordinates first, because the two points
        // can be subtracted only in one space. If the frame's point is (100, 50) and the crop's is
        // (80, 40), the content moves by (20, 10).
        const CropGeometry crop = Utils<IFrameContentUtils>()->ComputeCropRect(content, cropAmounts);
        const VoRect shown = crop.cropToParent.Transform(crop.cropRect);
        content.TranslateItem(PointOf(frame.GetPathBoundingBox(), point) - PointOf(shown, point));
        return kSuccess;
    }
    VoString CreateName() const override { return "Align content in frame"; }
};

using AlignContentInFrameCmdData = CValueData<IAlignContentInFrameCmdData>;

}  // namespace

DEFINE_IMPLEMENTATION(AlignContentInFrameCmd, kAlignContentInFrameCmdImpl);
DEFINE_IMPLEMENTATION(AlignContentInFrameCmdData, kAlignContentInFrameCmdDataImpl);
