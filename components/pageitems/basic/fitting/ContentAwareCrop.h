#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/database/UIDList.h"
#include "host/geometry/VoMatrix.h"
#include "host/geometry/VoRect.h"
#include "host/values/ErrorCode.h"

// The two steps of a content-aware fit that look at the picture and move it.

/// In pixels of the decoded picture after its turn.
struct PixelCrop {
    VoRect crop;
    VoRect image;  ///< The whole picture, from (0, 0).
};

/// The smart-crop engine's first proposal for a frame of that size, with the picture turned by `degrees` first. None
/// when the picture cannot be read, is smaller than the frame's ratio, or the engine has no proposal.
std::optional<PixelCrop> ComputeSmartCrop(std::shared_ptr<const std::vector<uint8_t>> bytes, std::size_t count,
                                          VoReal frameWidth, VoReal frameHeight, VoReal degrees);

/// Turns, scales and moves the frame's content so that the crop fills the frame, centred, and stores the crop in the
/// frame's fitting options. `kFailure` for a refusal, or the error of the command that failed.
ErrorCode PlaceContentOnCrop(const UIDRef& frame, const PixelCrop& crop, VoReal degrees);

/// Transforms the items by `matrix` about the centres of their path bounds, on the pasteboard.
ErrorCode TransformContentItems(const UIDList& items, const VoMatrix& matrix);
