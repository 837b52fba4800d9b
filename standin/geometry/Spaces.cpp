#include "host/geometry/Spaces.h"

#include "geometry/SpaceConversion.h"
#include "host/document/ISpread.h"
#include "host/geometry/GeometryFunctions.h"
#include "host/geometry/IGeometry.h"
#include "host/items/IHierarchy.h"

using Transform::CoordinateSpace;

namespace {

// Here a space is the object whose inner coordinates it has, and nil is the pasteboard.

/// An interface of an object that the caller holds anyway, without a reference of its own. A walk up the tree asks
/// this of every level, and counting references would be much of what it costs.
template <class I>
const I* Borrowed(const IVoUnknown* object) {
    return object ? static_cast<const I*>(object->GetBoss().Find(I::kIID)) : nullptr;
}

const IVoUnknown* ParentOf(const IVoUnknown* item) {
    const auto* hierarchy = Borrowed<IHierarchy>(item);
    return hierarchy ? UIDRef{GetDataBase(item), hierarchy->GetParentUID()}.FindBoss() : nullptr;
}

const IVoUnknown* SpreadOf(const IVoUnknown* item) {
    const auto hierarchy = Query<IHierarchy>(item);
    return hierarchy ? UIDRef{GetDataBase(item), hierarchy->GetSpreadUID()}.FindBoss() : nullptr;
}

const IVoUnknown* PageOf(const IVoUnknown* item) {
    if (GetClass(item) == kPageBoss) return item;
    const auto spread = Query<ISpread>(SpreadOf(item));
    if (!spread) return nullptr;

    const auto pages = ItemsWith<IGeometry>(spread->GetPages());
    if (pages.empty()) return spread;
    std::vector<VoRect> bounds;
    std::vector<VoMatrix> matrices;
    for (const auto& page : pages) {
        bounds.push_back(page->GetPathBoundingBox());
        matrices.push_back(InnerToSpreadMatrix(page));
    }
    const auto geometry = Query<IGeometry>(item);
    const VoPoint center = geometry ? geometry->GetPathBoundingBox().Center() : VoPoint{};
    return pages[ClosestParallelogram(InnerToSpreadMatrix(item).Transform(center), bounds, matrices)];
}

const IVoUnknown* ObjectOf(const CoordinateSpace& space, const IVoUnknown* item) {
    switch (space.kind) {
        case CoordinateSpace::Kind::kPasteboard: return nullptr;
        case CoordinateSpace::Kind::kParent: return ParentOf(item);
        case CoordinateSpace::Kind::kSpread: return SpreadOf(item);
        case CoordinateSpace::Kind::kPage: return PageOf(item);
        default: return item;
    }
}

/// Up the tree, and down again from the pasteboard only when `to` is not met on the way.
VoMatrix MatrixBetween(const IVoUnknown* from, const IVoUnknown* to) {
    VoMatrix matrix;
    for (; !IsSameObject(from, to); from = ParentOf(from)) {
        if (!from) return matrix * MatrixBetween(to, nullptr).Inverse();
        if (const auto* transform = Borrowed<ITransform>(from)) matrix.PostConcat(transform->GetInnerToParentMatrix());
    }
    return matrix;
}

}  // namespace

InterfacePtr<ITransform> QueryPageItemTransform(const IVoUnknown* item) {
    while (item && !Has<ITransform>(item)) item = ParentOf(item);
    return Query<ITransform>(item);
}

VoMatrix InnerToParentMatrix(const IVoUnknown* item) {
    const auto transform = Query<ITransform>(item);
    return transform ? transform->GetInnerToParentMatrix() : VoMatrix{};
}

VoMatrix InnerToPasteboardMatrix(const IVoUnknown* item) { return MatrixBetween(item, nullptr); }

VoMatrix InnerToSpreadMatrix(const IVoUnknown* item) { return MatrixBetween(item, SpreadOf(item)); }

VoMatrix InnerToArbitraryParentMatrix(const IVoUnknown* item, const IVoUnknown* ancestor) {
    return item ? MatrixBetween(item, ancestor) : VoMatrix{};
}

VoMatrix InnerToOuterMatrix(const CoordinateSpace& space, const IVoUnknown* item) {
    return item ? MatrixBetween(item, ObjectOf(space, item)) * space.matrix : VoMatrix{};
}

VoMatrix SpaceToSpaceMatrix(const IVoUnknown* item, const CoordinateSpace& from, const CoordinateSpace& to) {
    if (from == to) return {};
    return from.matrix.Inverse() * MatrixBetween(ObjectOf(from, item), ObjectOf(to, item)) * to.matrix;
}

VoPoint TransformInnerPointToPasteboard(const IVoUnknown* item, VoPoint point) {
    return InnerToPasteboardMatrix(item).Transform(point);
}

VoPolygon4 TransformPasteboardPolyToInner(const IVoUnknown* item, const VoPolygon4& polygon) {
    return polygon.Transformed(MatrixBetween(nullptr, item));
}

std::vector<VoMatrix> ComputeRootTransforms1(const UIDList& items, const CoordinateSpace& space) {
    std::vector<VoMatrix> matrices;
    matrices.reserve(items.UIDs().size());
    for (const UIDRef item : items) matrices.push_back(InnerToOuterMatrix(space, item));
    return matrices;
}

RootTransforms ComputeRootTransforms3(const UIDList& items, UID anchor, const CoordinateSpace& space,
                                      const Transform::TransformOrigin& origin) {
    CoordinateSpace common = space;
    const auto spread = Query<ISpread>(items.GetDataBase(), anchor);
    const auto isOnAnchor = [&](const UIDRef& item) { return IsSameObject(SpreadOf(item.FindBoss()), spread); };
    if (spread && space.kind == CoordinateSpace::Kind::kSpread && !std::ranges::all_of(items, isOnAnchor)) {
        common = {CoordinateSpace::Kind::kPasteboard, MatrixBetween(nullptr, spread) * space.matrix};
    }
    return {ComputeRootTransforms1(items, common), ResolveLocation(items, common, origin)};
}
