#pragma once

#include "host/items/ItemIDs.h"
#include "host/objectmodel/IVoUnknown.h"

/// Makes an item a frame: something that can hold a graphic, other items or text as its children.
class IGraphicFrameData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGRAPHICFRAMEDATA;

    /// Whether the item is meant to hold content, as opposed to a shape that is only drawn.
    virtual bool IsGraphicFrame() const = 0;
    virtual void SetGraphicFrame(bool isGraphicFrame) = 0;

    /// Whether the frame has a child of any kind, text included.
    virtual bool HasContent() const = 0;

    /// The child that holds the frame's text, or none.
    virtual UID GetTextContentUID() const = 0;

    /// Whether the frame can change its kind without losing anything: it holds nothing, or a placeholder.
    virtual bool AllowsContentTypeChange() const = 0;
};
