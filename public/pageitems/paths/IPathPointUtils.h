#pragma once

#include <vector>

#include "host/geometry/VoPathPoint.h"
#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/paths/PageItemPathIDs.h"

class PathSelectionList;

/// Takes the selected points out of their items and puts them back, in inner coordinates and in the selection's order.
///
/// Locked items are passed over. Unless `anchorsOnly`, a segment of which neither end is selected stands for both its
/// ends, so two such segments in a row list the point between them twice.
class IPathPointUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPATHPOINTUTILS;

    virtual std::vector<VoPathPoint> GetSelectedPathPoints(const PathSelectionList& selection,
                                                           bool anchorsOnly) const = 0;

    /// Changes the paths directly, so the caller is a command. Stops at the end of a list that is too short.
    virtual void SetSelectedPathPoints(const PathSelectionList& selection, const std::vector<VoPathPoint>& points,
                                       bool anchorsOnly) const = 0;
};
