#pragma once

#include <memory>
#include <vector>

#include "host/attributes/RGBColor.h"
#include "host/attributes/Stroke.h"
#include "host/drawing/IViewPort.h"

/// A path as it reached the device.
struct DevicePath {
    enum class Verb { kMove, kLine, kCurve, kClose };

    std::vector<Verb> verbs;
    std::vector<VoPoint> points;  ///< One for a move or a line, three for a curve.

    /// Around all of `points`.
    VoRect ControlBounds() const;

    bool operator==(const DevicePath&) const = default;
};

/// One narrowing of the clip. Marks that were made under the same clips share them.
struct ClipRegion {
    DevicePath path;
    bool keepsInside = true;
    std::shared_ptr<const ClipRegion> outer;  ///< The clip before this one, or nil.
};

struct PaintSettings {
    VoMatrix transform;  ///< To the device, from the coordinates of the line width and the dashes.
    RGBColor color;
    VoReal lineWidth = 1;
    std::vector<float> dash;
    float dashPhase = 0;
    LineCap lineCap = LineCap::kButt;
    LineJoin lineJoin = LineJoin::kMiter;
    VoReal miterLimit = 4;
    std::shared_ptr<const ClipRegion> clip;
};

/// A PNG or JPEG picture, and where it is stretched to in the coordinates of its mark's transform.
struct PlacedPicture {
    std::shared_ptr<const std::vector<uint8_t>> encoded;
    VoRect bounds;
};

/// One fill, stroke or picture, with the settings that it was made under.
struct Mark : PaintSettings {
    enum class Kind { kFill, kStroke, kPicture };

    Kind kind;
    DevicePath path;  ///< Of a picture, the outline of its rectangle.
    AntiAliasing antiAliasing;
    PlacedPicture picture{};
};

/// All that was drawn, from back to front.
using Picture = std::vector<Mark>;
