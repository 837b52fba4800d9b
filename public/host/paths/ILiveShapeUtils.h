#pragma once

#include <vector>

#include "host/attributes/RGBColor.h"
#include "host/database/UIDRef.h"
#include "host/geometry/VoRect.h"
#include "host/paths/PathIDs.h"

struct GraphicsData;
class IGeometry;
class IGraphicAttributeOwner;
class IPathGeometry;

/// The handles of a live shape that is open for editing.
enum class ModeHandle : int32_t { kAllCorners = 0, kTopLeft = 1, kTopRight = 2, kBottomLeft = 3, kBottomRight = 4 };

struct HandleLook {
    RGBColor outline;
    RGBColor fill;
    bool isSelected = false;
    VoReal size = 0;  ///< In units of the device.
};

/// Looks after live shapes: rectangles whose corners the user edits by handles. A host need not supply it.
class ILiveShapeUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILIVESHAPEUTILS;

    /// The item is about to be scaled along other axes than its own, after which it may be no rectangle.
    virtual void RotatedItemWillResize(const UIDRef& item) = 0;

    /// False for nil.
    virtual bool IsLiveShape(const IPathGeometry* path) const = 0;
    virtual bool HasLiveCorners(const IGraphicAttributeOwner& item) const = 0;
    virtual bool AllowsHandlesIn(const IVoUnknown* view) const = 0;

    /// In the order in which they are hit.
    virtual std::vector<ModeHandle> GetModeHandles() const = 0;
    virtual VoRect GetMainHandleBox(const GraphicsData& graphics, const IGeometry& item, VoReal size) const = 0;
    virtual VoRect GetModeHandleBox(const GraphicsData& graphics, const IGeometry& item, ModeHandle handle,
                                    VoReal size) const = 0;
    virtual void DrawModeHandles(GraphicsData& graphics, const IGeometry& item, const HandleLook& look) = 0;
    virtual void DrawMainHandle(GraphicsData& graphics, const IGeometry& item, const HandleLook& look) = 0;
};
