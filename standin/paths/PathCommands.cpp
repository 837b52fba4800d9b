/*
 * Holds the commands that add, close, reverse, replace and remove paths. PathCmd runs ChangePaths
 * on each item in turn and stops at the first error, so each class here only says what happens to
 * one item. What to do comes from the command's data and is the same for all items.
 */
#include "host/paths/PathCmdData.h"
#include "objectmodel/HostImplementation.h"
#include "paths/PathCmd.h"

void AppendPaths(IPathGeometry& target, const IPathGeometry& source, const VoMatrix& matrix) {
    for (int32_t path = 0; path < source.GetNumPaths(); ++path) {
        // The new path's index comes from AddPath, since the target may have paths already: `path`
        // counts in the source, `copy` in the target.
        const int32_t copy = target.AddPath(source.GetNumPoints(path));
        // Each point is taken by value, so the matrix is applied to a copy and the source stays as
        // it is.
        for (VoPathPoint point : source.GetPathPoints(path)) {
            target.AppendPoint(copy, point.TransformPoints(matrix));
        }
        if (source.IsPathClosed(path)) target.ClosePath(copy);
    }
}

namespace {

/// Appends the paths of its own geometry.
class SetPathGeometryCmd final : public PathCmd {
public:
    using PathCmd::PathCmd;

private:
    ErrorCode ChangePaths(IPathGeometry& target) override {
        const PathInsertion& insertion = Data<IPathTransformData>().Get();
        // Only adding at the end is supported. Any other position fails before the target is
        // changed.
        if (insertion.pathIndex != PathInsertion::kAtEnd || insertion.pointIndex != PathInsertion::kAtEnd) {
            return kFailure;
        }
        AppendPaths(target, Data<IPathGeometry>(), insertion.matrix);
        return kSuccess;
    }
    VoString CreateName() const override { return "Add Path"; }
};

class ClosePathCmd final : public PathCmd {
public:
    using PathCmd::PathCmd;

private:
    // The integer is the index of the path, and the result of ClosePath decides whether the
    // command fails.
    ErrorCode ChangePaths(IPathGeometry& target) override { return target.ClosePath(Data<IIntData>().Get()); }
    VoString CreateName() const override { return "Close Path"; }
};

class ReversePathCmd final : public PathCmd {
public:
    using PathCmd::PathCmd;

private:
    ErrorCode ChangePaths(IPathGeometry& target) override { return target.ReversePath(Data<IIntData>().Get()); }
    VoString CreateName() const override { return "Reverse Path"; }
};

class ReplacePathsCmd final : public PathCmd {
public:
    using PathCmd::PathCmd;

private:
    ErrorCode ChangePaths(IPathGeometry& target) override {
        // Unlike SetPathGeometryCmd, this drops the item's former paths and takes no matrix.
        target.CopyFrom(&Data<IPathGeometry>());
        return kSuccess;
    }
    VoString CreateName() const override { return "Set Path"; }
};

/// Leaves an item without paths, ready for those that follow.
class PrepareOpenPathCmd final : public PathCmd {
public:
    using PathCmd::PathCmd;

private:
    ErrorCode ChangePaths(IPathGeometry& target) override {
        // An item that has no paths to begin with succeeds as well.
        target.RemoveAllPaths();
        return kSuccess;
    }
};

using PathTransformData = CValueData<IPathTransformData>;
using PathSelectionData = CValueData<IPathSelectionData>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(SetPathGeometryCmd);
DEFINE_HOST_IMPLEMENTATION(ClosePathCmd);
DEFINE_HOST_IMPLEMENTATION(ReversePathCmd);
DEFINE_HOST_IMPLEMENTATION(ReplacePathsCmd);
DEFINE_HOST_IMPLEMENTATION(PrepareOpenPathCmd);
DEFINE_HOST_IMPLEMENTATION(PathTransformData);
DEFINE_HOST_IMPLEMENTATION(PathSelectionData);
