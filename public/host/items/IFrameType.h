#pragma once

#include "host/items/ItemIDs.h"
#include "host/objectmodel/IVoUnknown.h"

enum class FrameType : int32_t {
    kUnassigned = 0,
    kGraphicWithContent = 1,
    kEmptyGraphic = 2,
    kGraphicWithPlaceholder = 3,
    kText = 4,
    kEmptyText = 5,
};

/// What kind of frame an item is, which follows from its content.
class IFrameType : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFRAMETYPE;

    virtual FrameType GetFrameType() const = 0;

    bool IsUnassignedFrameKind() const { return IsOneOf(FrameType::kUnassigned); }
    bool IsGraphicFrameKind() const {
        return IsOneOf(FrameType::kGraphicWithContent, FrameType::kEmptyGraphic, FrameType::kGraphicWithPlaceholder);
    }
    bool IsTextFrame() const { return IsOneOf(FrameType::kText, FrameType::kEmptyText); }

    /// A graphic or text frame with nothing in it that shows.
    bool IsEmptyFrame() const {
        return IsOneOf(FrameType::kEmptyGraphic, FrameType::kGraphicWithPlaceholder, FrameType::kEmptyText);
    }

    /// Whether the frame qualifies for a change of kind: it has no content to lose.
    bool IsQualifiedFrame() const { return IsUnassignedFrameKind() || IsEmptyFrame(); }

private:
    bool IsOneOf(auto... types) const {
        const FrameType type = GetFrameType();
        return ((type == types) || ...);
    }
};
