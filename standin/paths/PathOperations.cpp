/*
 * Merges several frames into one, or splits a frame with several paths into one frame for each
 * path, and filters lists down to the items fit for this. Both merging commands share a base that
 * checks the operands, lets the subclass rewrite the first item's geometry, deletes the other
 * items and leaves the first as the item list. Shapes of different items meet on the pasteboard
 * and return to the first item's own space through an inverted matrix. The release command works
 * the other way, with copies placed beside the original. Filters and commands test items with the
 * same predicates.
 */
#include "host/geometry/Spaces.h"
#include "host/items/IGraphicFrameData.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/ICopyUtils.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/hierarchy/AddToParent.h"
#include "pageitems/paths/PageItemPathIDs.h"
#include "pageitems/state/Locks.h"
#include "paths/PathCmd.h"
#include "paths/Pathfinder.h"
#include "structure/Ownership.h"
#include "text/TextAnchor.h"

namespace {

/// Stand-offs and placed graphics may have paths too, but are no frames.
int32_t CountPathsOfFrame(const UIDRef& item) {
    // Zero stands for a missing geometry and for an item that is no frame, so the predicates below
    // need no test of their own for either.
    const auto geometry = Query<IPathGeometry>(item);
    return geometry && Has(item, IID_IGRAPHICFRAMEDATA) ? geometry->GetNumPaths() : 0;
}

bool IsCombinable(const UIDRef& item) { return CountPathsOfFrame(item) > 0; }
// Released pieces are inserted beside the item, which takes a parent; a text anchor does not count
// as one.
bool CanHaveSiblings(const UIDRef& item) { return GetParentRef(item) && !Has<TextAnchor>(GetParentRef(item)); }
bool IsReleasable(const UIDRef& item) { return CountPathsOfFrame(item) > 1 && CanHaveSiblings(item); }

ErrorCode CheckOperands(const UIDList& items, int32_t minCount) {
    // Count and kind come before the locks, so a list with an unusable item gives kFailure even
    // when another item in it is locked.
    if (items.Length() < minCount || !std::ranges::all_of(items, IsCombinable)) return kFailure;
    return std::ranges::any_of(items, IsPositionLocked) ? kItemLockedError : kSuccess;
}

class PathOperationUtils final : public CVoUnknown<IPathOperationUtils> {
public:
    using CVoUnknown::CVoUnknown;

    void FilterCombinableItems(UIDList& items) const override {
        // Drops what CheckOperands would refuse item by item. The least count is left to the
        // command, so one item or none may remain.
        items.RemoveIf([](const UIDRef& item) { return !IsCombinable(item) || IsPositionLocked(item); });
    }
    void FilterReleasableItems(UIDList& items) const override {
        // Stricter than the release command, which lets a frame with a single path through
        // unchanged.
        items.RemoveIf([](const UIDRef& item) { return !IsReleasable(item) || IsPositionLocked(item); });
    }

    // The frames of this host have no insets.
    FrameInsides GetFrameInsides(const IGraphicFrameData& frame) const override {
        return {.stroke = GetStrokeMetrics(&frame)};
    }
};

/// Gives the first item a shape made of all the items, and deletes the others.
class CombiningCmd : public PathChangingCmd {
public:
    using PathChangingCmd::PathChangingCmd;

private:
    // Rewrites `first` in its own inner coordinates. The others still exist during the call, and
    // are deleted only once it has succeeded.
    virtual ErrorCode Combine(IPathGeometry& first, const UIDList& others, const VoMatrix& pasteboardToFirst) = 0;

    void Do() final {
        if (const ErrorCode error = CheckOperands(Items(), 2)) return Fail(error);
        const UIDRef first = Items().First();
        // Compared by identity, so that the first item is not deleted below even if the list names
        // it again: {A, A} passes the count of two, but leaves no others and fails.
        const UIDList others = Items().Where([&](const UIDRef& item) { return item != first; });
        // Worked out before anything changes, since a matrix with determinant 0 has no inverse to
        // bring the result back into the first item.
        const VoMatrix toPasteboard = InnerToPasteboardMatrix(first.FindBoss());
        if (others.IsEmpty() || toPasteboard.Determinant() == 0) return Fail();

        if (const ErrorCode error = Combine(*Query<IPathGeometry>(first), others, toPasteboard.Inverse())) {
            return Fail(error);
        }
        if (NewCommand(kDeleteCmdBoss, others).Process() != kSuccess) return;
        // It lay inside one of the others, or in its text.
        if (!Has<IPathGeometry>(first)) return Fail();
        SetItemList(first);
    }
};

class PathfinderCmd final : public CombiningCmd {
public:
    using CombiningCmd::CombiningCmd;

private:
    ErrorCode Combine(IPathGeometry& first, const UIDList& others, const VoMatrix& pasteboardToFirst) override {
        // The first item goes in front because a difference subtracts the others from it.
        // Flattening also means that the result consists of straight lines, even where the
        // operands had curves.
        std::vector<Area> operands{Flatten(first, InnerToPasteboardMatrix(&first))};
        for (const auto& other : ::ItemsWith<IPathGeometry>(others)) {
            operands.push_back(Flatten(*other, InnerToPasteboardMatrix(other)));
        }
        const Area result = CombineAreas(operands, PathfinderOperation{Data<IIntData>().Get()});
        // Tested before the old paths are removed: the intersection of frames that do not meet
        // fails here and leaves the first item's paths as they were.
        if (result.empty()) return kFailure;

        first.RemoveAllPaths();
        for (const auto& polygon : result) {
            const int32_t path = first.AddPath();
            for (const VoPoint point : polygon)
                first.AppendPoint(path, VoPathPoint(pasteboardToFirst.Transform(point)));
            first.ClosePath(path);
        }
        return kSuccess;
    }
    VoString CreateName() const override { return "Combine Paths"; }
};

class MakeCompoundPathCmd final : public CombiningCmd {
public:
    using CombiningCmd::CombiningCmd;

private:
    ErrorCode Combine(IPathGeometry& first, const UIDList& others, const VoMatrix& pasteboardToFirst) override {
        // Taken before appending, this is the index of the first added path: with 2 own paths and
        // 3 added, the loop below reverses paths 2 to 4.
        const int32_t ownPaths = first.GetNumPaths();
        for (const auto& other : ::ItemsWith<IPathGeometry>(others)) {
            // The left matrix applies first: from the other item to the pasteboard, then into the
            // first item.
            AppendPaths(first, *other, InnerToPasteboardMatrix(other) * pasteboardToFirst);
        }
        // Only the added paths turn. One that ran the same way as the path around it now runs
        // against it, and so cuts a hole under the non-zero rule.
        if (Data<IBoolData>().Get()) {
            for (int32_t path = ownPaths; path < first.GetNumPaths(); ++path) first.ReversePath(path);
        }
        return kSuccess;
    }
    VoString CreateName() const override { return "Make Compound Path"; }
};

/// Nothing moves, so its `IBoundsData` has nothing to check.
class ReleaseCompoundPathCmd final : public PathChangingCmd {
public:
    using PathChangingCmd::PathChangingCmd;

private:
    void Do() override {
        if (const ErrorCode error = CheckOperands(Items(), 1)) return Fail(error);
        UIDList pieces;
        for (const UIDRef item : Items()) {
            // Appended before its pieces, so the final list has each original followed by its new
            // items in path order.
            pieces.Append(item);
            if (const ErrorCode error = Split(item, pieces)) return Fail(error);
        }
        SetItemList(std::move(pieces));
    }

    /// The new items go right in front of the old one.
    static ErrorCode Split(const UIDRef& item, UIDList& pieces) {
        if (CountPathsOfFrame(item) == 1) return kSuccess;
        if (!CanHaveSiblings(item)) return kFailure;

        // Holds the full set of paths, because the item is cut down to path 0 before it is copied.
        // Each copy thus starts with a single path, which is then replaced.
        const auto paths = CreateObject<IPathGeometry>(kStandalonePathGeometryBoss);
        const auto geometry = Query<IPathGeometry>(item);
        paths->CopyFrom(geometry);
        geometry->RemoveAllPathsExcept(0);

        const UIDRef parent = GetParentRef(item);
        const int32_t position = Query<IHierarchy>(parent)->GetChildIndex(Query<IHierarchy>(item));
        UIDRef piece = item;
        // Path 0 stays with the item, so the count starts at 1 and also serves as the offset: an
        // item at index 3 with three paths gets its pieces at 4 and 5.
        for (int32_t path = 1; path < paths->GetNumPaths(); ++path) {
            // Copies the piece before, whose content is already gone, so only the first copy can
            // bring children along to delete.
            piece = Utils<ICopyUtils>()->CopyItems(piece, item.database).First();
            if (!piece) return kFailure;
            for (const UIDRef content : GetChildren(piece)) DeleteWithOwned(content);
            Query<IPathGeometry>(piece)->CopyPath(0, paths, path);
            if (const ErrorCode error = AddToParent(piece, parent, position + path)) return error;
            pieces.Append(piece);
        }
        return kSuccess;
    }

    VoString CreateName() const override { return "Release Compound Path"; }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(PathOperationUtils);
DEFINE_HOST_IMPLEMENTATION(PathfinderCmd);
DEFINE_HOST_IMPLEMENTATION(MakeCompoundPathCmd);
DEFINE_HOST_IMPLEMENTATION(ReleaseCompoundPathCmd);
