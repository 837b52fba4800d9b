#pragma once

#include "host/geometry/VoRect.h"
#include "pageitems/queries/IPageItemUtils.h"

class IMultiColumnTextFrame;
class IPathGeometry;

/// Where text that runs as `flow` says enters and leaves an outline with these bounds. Where a line of text misses the
/// outline, or that is nil, the bounds stand in for it.
OutlineTransitions FindOutlineTransitions(const IPathGeometry* outline, const VoRect& bounds,
                                          const IMultiColumnTextFrame& flow);
