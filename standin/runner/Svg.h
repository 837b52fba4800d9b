#pragma once

#include <iosfwd>

#include "drawing/Picture.h"

/// Writes the part of a picture that lies in `view` as an SVG document, one unit to the point.
void WriteSvg(std::ostream& out, const Picture& picture, const VoRect& view);
