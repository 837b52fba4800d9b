#pragma once

#include <optional>

#include "host/database/UIDList.h"
#include "host/geometry/VoMatrix.h"
#include "pageitems/fitting/FittingIDs.h"
#include "pageitems/queries/AnyItem.h"

class ITransform;

/// A frame's content in crop space, which lies between its inner coordinates and the frame's. There the content is
/// turned, skewed and mirrored, but neither scaled nor moved, so the frame's rectangle is still upright.
struct CropGeometry {
    VoRect cropRect;  ///< The part of the content that is meant to show.
    VoMatrix contentToCrop;
    VoMatrix cropToParent;
};

/// Tells frames apart by their content, finds what fitting works on, and measures crops.
class IFrameContentUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFRAMECONTENTUTILS;

    /// These five answer as `Facade::IFrameContentFacade` does.
    virtual bool CanConvertToGraphic(const UIDList& items) const = 0;
    virtual bool CanConvertToText(const UIDList& items) const = 0;
    virtual bool CanConvertToUnassigned(const UIDList& items) const = 0;
    virtual bool HasFrameToFitToContent(const UIDList& items) const = 0;
    virtual bool HasFrameWithFittableContent(const UIDList& items) const = 0;

    /// Whether there is a frame of the kind; with `strict`, all of that kind must be empty too. Items whose content
    /// type is fixed, or managed by a workflow, do not count.
    virtual bool HasGraphicFrames(const UIDList& items, bool strict = false) const = 0;
    virtual bool HasTextFrames(const UIDList& items, bool strict = false) const = 0;
    virtual bool HasUnassignedFrames(const UIDList& items) const = 0;

    /// A text frame without text.
    virtual bool IsFrameTypeFive(AnyItem frame) const = 0;

    /// The item when it is a frame with content, or else the frame around it. None when that frame is locked.
    virtual UID GetFrameToFitToContent(const UIDRef& item) const = 0;

    /// The content that fitting would move: the item's own, or else the item when it lies in a frame. None for text
    /// and for locked content.
    virtual UID GetFrameWithFittableContent(const UIDRef& item) const = 0;

    /// The answers of the two above for each item, and for what is inside form fields. Duplicates stay.
    virtual UIDList CollectFramesToFitToContent(const UIDList& items) const = 0;
    virtual UIDList CollectFramesWithFittableContent(const UIDList& items) const = 0;

    /// The amounts for which the crop rectangle is the frame as it stands. None without content, or with a placeholder.
    virtual std::optional<VoRect> GetCropAmounts(const UIDRef& frame) const = 0;

    /// The largest upright rectangle inside the content, less the amounts. Too large ones leave it inverted.
    virtual CropGeometry ComputeCropRect(const ITransform& content, const VoRect& cropAmounts) const = 0;
};
