/*
 * Turns a selection of anchors and segments into pieces of paths, copies such pieces, and builds
 * the selection for the copies. FindSelectedPieces groups the selection by path, takes fully
 * selected paths whole and leaves the others to RunFinder. A piece is a range of point numbers
 * that may run past either end of a closed path, and AppendPiece wraps them back.
 */
#include "pageitems/basic/scrap/SelectedPieces.h"

#include <algorithm>
#include <map>

#include "host/geometry/IPathGeometry.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/paths/IPathUtils.h"

namespace {

/// Uses up the selected components of one path, run by run.
class RunFinder {
public:
    // The flags are indexed by point number, so the components must have been checked against the
    // path beforehand.
    RunFinder(const IPathGeometry& geometry, int32_t path, const std::vector<PointSelector>& selection)
        : path_(path),
          count_(geometry.GetNumPoints(path)),
          isOpen_(geometry.IsPathOpen(path)),
          anchors_(count_),
          segments_(count_) {
        for (const PointSelector& component : selection) {
            (component.kind == PointSelector::Kind::kSegment ? segments_ : anchors_)[component.pointIndex] = true;
        }
    }

    // Each run is found from its first selected segment and used up on the way. Only segment 0 has
    // to look backwards: for a later segment, a run coming from before it would already have taken
    // it.
    void AppendRuns(std::vector<PathPiece>& pieces) {
        for (int32_t segment = 0; segment < count_; ++segment) {
            if (!Take(segments_, segment)) continue;
            const int32_t first = segment == 0 ? StartOfFirstRun() : segment;
            const int32_t last = EndOfRun(segment + 1);
            Verify(last > first && last - first <= count_, "unexpected point range");
            pieces.push_back({.path = path_, .first = first, .last = last});
        }
    }

    bool HasAnchorsLeft() const { return std::ranges::count(anchors_, true) > 0; }

private:
    bool Take(std::vector<bool>& flags, int32_t index) const {
        // The element of a vector<bool> is a proxy, so assigning to this variable clears the flag
        // in the vector itself. Adding the count lets -1 stand for the last point.
        auto flag = flags[(index + count_) % count_];
        const bool wasSet = flag;
        flag = false;
        return wasSet;
    }

    int32_t StartOfFirstRun() {
        if (isOpen_) {
            Take(anchors_, 0);
            return 0;
        }
        // With 4 points, segments 3 and 0 and anchor 0 selected, the start goes back to -1 and
        // stops there, as anchor 3 is not selected. Together with an end of 1 this gives points 3,
        // 0 and 1.
        int32_t start = 0;
        while (Take(anchors_, start)) {
            TakeNextSegment(--start);
            if (!Verify(start > -count_, "this would indicate all points on path selected")) break;
        }
        return start;
    }

    int32_t EndOfRun(int32_t end) {
        // An end equal to the count is allowed: on a closed path it means point 0 again.
        while (end < count_ && Take(anchors_, end)) {
            // The last anchor of an open path has no segment after it.
            if (isOpen_ && end == count_ - 1) break;
            TakeNextSegment(end++);
        }
        return end;
    }

    /// A selected anchor carries the run on, even over a segment that is not selected.
    void TakeNextSegment(int32_t segment) {
        Verify(Take(segments_, segment), "next segment is unexpectedly not selected");
    }

    int32_t path_;
    int32_t count_;
    bool isOpen_;
    std::vector<bool> anchors_;
    std::vector<bool> segments_;
};

// The inner anchors of a run are selected with its segments, but not its two end points. A run
// from -1 to 1 gives segment 0, anchor 1 and segment 1.
void SelectPiece(std::vector<PointSelector>& selection, const PathPiece& piece, int32_t newPath) {
    if (piece.isWhole) {
        for (int32_t point = piece.last; point >= 0; --point)
            selection.push_back(PointSelector::Anchor(newPath, point));
        return;
    }
    for (int32_t segment = 0; segment < piece.last - piece.first; ++segment) {
        if (segment > 0) selection.push_back(PointSelector::Anchor(newPath, segment));
        selection.push_back(PointSelector::Segment(newPath, segment));
    }
}

}  // namespace

std::vector<PathPiece> FindSelectedPieces(const IPathGeometry& geometry, const std::vector<PointSelector>& selection) {
    const Utils<IPathUtils> paths;
    std::map<int32_t, std::vector<PointSelector>> byPath;
    for (const PointSelector& component : selection) {
        // Selectors that do not fit the geometry are dropped here, which RunFinder relies on for
        // its indexing.
        if (paths->IsValidPathSelector(&geometry, component)) byPath[component.pathIndex].push_back(component);
    }

    std::vector<PathPiece> pieces;
    bool hasAnchorsLeft = false;
    for (const auto& [path, components] : byPath) {
        if (paths->AllPointsOnPathSelected(&geometry, path, components)) {
            pieces.push_back({.path = path, .isWhole = true, .last = geometry.GetNumPoints(path) - 1});
            continue;
        }
        RunFinder finder(geometry, path, components);
        finder.AppendRuns(pieces);
        // Anchors that are not joined to a selected segment make no piece.
        hasAnchorsLeft |= finder.HasAnchorsLeft();
    }
    Verify(!hasAnchorsLeft, "List contains only anchor points");
    return pieces;
}

void AppendPiece(IPathGeometry& target, const IPathGeometry& source, const PathPiece& piece) {
    // Both ends belong to the piece: from -1 to 1 there are 3 points.
    const int32_t path = target.AddPath(piece.last - piece.first + 1);
    if (piece.isWhole) return target.CopyPath(path, &source, piece.path);

    const int32_t count = source.GetNumPoints(piece.path);
    for (int32_t point = piece.first; point <= piece.last; ++point) {
        // With 4 points, -1 becomes 3 and 4 becomes 0.
        target.AppendPoint(path, source.GetPathPoint(piece.path, (point + count) % count));
    }
}

std::vector<PointSelector> SelectPieces(const std::vector<PathPiece>& pieces) {
    std::vector<PointSelector> selection;
    // The position in the list serves as the new path number, so the pieces must have been added
    // to an empty spline in this order.
    for (int32_t path = 0; path < std::ssize(pieces); ++path) SelectPiece(selection, pieces[path], path);
    return selection;
}
