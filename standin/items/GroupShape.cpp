/*
 * Measures a container as the union of what its children paint, remembered per matrix while the
 * shape cache is valid, and lets a spread layer draw its children only while it is visible.
 */
#include "host/document/ISpreadLayer.h"
#include "host/items/CShape.h"
#include "host/items/IHierarchy.h"
#include "items/RememberedBounds.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// The shape of a container that paints only its children: a group, a spread layer or a spread.
class GroupShape : public CShape {
public:
    using CShape::CShape;

private:
    VoRect MeasurePaint(const VoMatrix& innerToTarget) const override {
        return painted_.Get(Sibling<IPageItemCache>(), innerToTarget, [&] {
            VoRect bounds;
            for (const auto& member : ItemsWith<IShape>(Sibling<IHierarchy>()->GetChildren())) {
                // The container's inner space is its children's parent space, so innerToTarget is
                // passed on unchanged and each child is told to start from its parent.
                bounds.Union(member->GetPaintedBBox(innerToTarget, Transform::CoordinateSpace::Parent()));
            }
            return bounds;
        });
    }

    RememberedBounds<&IPageItemCache::IsShapeCacheValid, &IPageItemCache::SetShapeCacheValid> painted_;
};

class SpreadLayerShape final : public GroupShape {
public:
    using GroupShape::GroupShape;

private:
    void ProcessDrawShape(GraphicsData& graphics, DrawFlags flags) override {
        // Visibility is tested for drawing; MeasurePaint does not look at it.
        if (Sibling<ISpreadLayer>()->IsVisible()) DrawHierarchy(graphics, flags);
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(GroupShape);
DEFINE_HOST_IMPLEMENTATION(SpreadLayerShape);
