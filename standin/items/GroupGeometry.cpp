/*
 * Derives a group's stroke and path bounds from its members, and keeps no rectangle of its own
 * beyond a cache. Both getters go through RememberedBounds to Measure, which unites the members'
 * bounds under the caller's matrix. Both setters go to Resize, which turns the change of the whole
 * into one matrix and hands the members their transformed rectangles in turn.
 */
#include "host/geometry/GeometryFunctions.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "items/RememberedBounds.h"
#include "objectmodel/HostImplementation.h"

namespace {

using Geometry::BoundsKind;

/// The union of the members. Resizing shares the change out among them, and each decides how to meet its part.
class GroupGeometry final : public CVoUnknown<IGeometry> {
public:
    using CVoUnknown::CVoUnknown;

    VoRect GetStrokeBoundingBox(const VoMatrix& matrix) const override {
        return stroke_.Get(Sibling<IPageItemCache>(), matrix, [&] { return Measure(BoundsKind::kStroke, matrix); });
    }

    VoRect GetPathBoundingBox(const VoMatrix& matrix) const override {
        return path_.Get(Sibling<IPageItemCache>(), matrix, [&] { return Measure(BoundsKind::kPath, matrix); });
    }

    ErrorCode SetStrokeBoundingBox(const VoMatrix& matrix, const VoRect& bounds) override {
        return Resize(BoundsKind::kStroke, matrix, bounds);
    }

    ErrorCode SetPathBoundingBox(const VoMatrix& matrix, const VoRect& bounds) override {
        return Resize(BoundsKind::kPath, matrix, bounds);
    }

private:
    std::vector<InterfacePtr<IGeometry>> Members() const {
        return ItemsWith<IGeometry>(Sibling<IHierarchy>()->GetChildren());
    }

    VoRect Measure(BoundsKind kind, const VoMatrix& matrix) const {
        VoRect bounds;
        for (const auto& member : Members()) {
            // The caller's matrix starts from the group's inner coordinates, so the member's own
            // step to its parent has to come first.
            bounds.Union(member->GetBoundingBox(kind, InnerToParentMatrix(member) * matrix));
        }
        return bounds;
    }

    ErrorCode Resize(BoundsKind kind, const VoMatrix& matrix, const VoRect& bounds) {
        const VoRect current = GetBoundingBox(kind, matrix);
        if (current == bounds) return kSuccess;
        // If current runs from 0 to 100 and bounds from 0 to 200, a member at 10 to 30 is asked
        // for 20 to 60. With bounds from 100 to 0 it is asked for 90 to 70.
        const VoMatrix resize = ComputeResizeMatrix(current, bounds);
        for (const auto& member : Members()) {
            const VoMatrix memberMatrix = InnerToParentMatrix(member) * matrix;
            const VoRect old = member->GetBoundingBox(kind, memberMatrix);
            // Corner by corner, so that a mirror reaches the member as an inverted rectangle.
            const auto share =
                VoRect::FromCorners(resize.Transform(old.LeftTop()), resize.Transform(old.RightBottom()));
            // The first error ends the loop, when the members before it have already taken their
            // share.
            if (const ErrorCode error = member->SetBoundingBox(kind, memberMatrix, share)) return error;
        }
        return kSuccess;
    }

    // Each kind of bounds has its own flag, so either can lapse while the other stays remembered.
    RememberedBounds<&IPageItemCache::IsGeometryCacheValid, &IPageItemCache::SetGeometryCacheValid> stroke_;
    RememberedBounds<&IPageItemCache::IsPathGeometryCacheValid, &IPageItemCache::SetPathGeometryCacheValid> path_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(GroupGeometry);
