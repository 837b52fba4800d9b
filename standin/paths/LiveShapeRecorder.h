#pragma once

#include <vector>

#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/paths/ILiveShapeUtils.h"

/// The stand-in has no live shapes: it keeps what it is told, and answers what was set.
class LiveShapeRecorder final : public CVoUnknown<ILiveShapeUtils> {
public:
    using CVoUnknown::CVoUnknown;

    /// A session must be running.
    static LiveShapeRecorder& Current() { return static_cast<LiveShapeRecorder&>(*Utils<ILiveShapeUtils>()); }

    void RotatedItemWillResize(const UIDRef& item) override { rotatedItems.push_back(item); }

    bool IsLiveShape(const IPathGeometry* path) const override { return path && takesPathsForLive; }
    bool HasLiveCorners(const IGraphicAttributeOwner&) const override { return hasLiveCorners; }
    bool AllowsHandlesIn(const IVoUnknown*) const override { return allowsHandles; }

    /// On the corners of the item's bounds, and the main one in the middle of their right side.
    std::vector<ModeHandle> GetModeHandles() const override;
    VoRect GetMainHandleBox(const GraphicsData& graphics, const IGeometry& item, VoReal size) const override;
    VoRect GetModeHandleBox(const GraphicsData& graphics, const IGeometry& item, ModeHandle handle,
                            VoReal size) const override;

    void DrawModeHandles(GraphicsData&, const IGeometry&, const HandleLook& look) override {
        drawnModeHandles.push_back(look);
    }
    void DrawMainHandle(GraphicsData&, const IGeometry&, const HandleLook& look) override {
        drawnMainHandles.push_back(look);
    }

    bool takesPathsForLive = false;
    bool hasLiveCorners = false;
    bool allowsHandles = true;

    std::vector<UIDRef> rotatedItems;
    std::vector<HandleLook> drawnModeHandles;
    std::vector<HandleLook> drawnMainHandles;
};
