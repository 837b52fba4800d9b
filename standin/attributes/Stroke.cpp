#include "host/attributes/Stroke.h"

#include "host/attributes/IGraphicStyleAttributeBossList.h"
#include "host/geometry/IPathGeometry.h"

namespace {

bool HasOpenPath(const IPathGeometry* paths) {
    for (int32_t path = 0; paths && path < paths->GetNumPaths(); ++path) {
        if (paths->IsPathOpen(path)) return true;
    }
    return false;
}

/// `queryPaths` gives the item's paths, and is called only for a stroke that is not centred: an open path makes any
/// other alignment centred, and leaves a centred one as it is.
template <class QueryPaths>
StrokeMetrics MetricsOf(const AttributeBossList& applied, QueryPaths queryPaths) {
    StrokeMetrics stroke{std::max(applied.Get<VoReal>(kStrokeWeightAttrBoss).value_or(0), 0.0)};
    const auto alignment = applied.Get<StrokeAlignment>(kStrokeAlignmentAttrBoss);
    if (alignment && *alignment != StrokeAlignment::kCenter && !HasOpenPath(queryPaths())) {
        stroke.alignment = *alignment;
    }
    return stroke;
}

}  // namespace

StrokeMetrics GetStrokeMetrics(const IVoUnknown* item) {
    const auto list = Query<IGraphicStyleAttributeBossList>(item);
    if (!list) return {};
    return MetricsOf(list->GetAttributes(), [&] { return Query<IPathGeometry>(item); });
}

StrokeMetrics GetStrokeMetrics(const IGraphicStyleAttributeBossList* attributes, const IPathGeometry* paths) {
    if (!attributes) return {};
    return MetricsOf(attributes->GetAttributes(), [&] { return paths; });
}
