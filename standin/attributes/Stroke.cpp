#include "host/attributes/Stroke.h"

#include "host/attributes/IGraphicStyleAttributeBossList.h"
#include "host/geometry/IPathGeometry.h"

namespace {

bool HasOpenPath(const IVoUnknown* item) {
    const auto paths = Query<IPathGeometry>(item);
    for (int32_t path = 0; paths && path < paths->GetNumPaths(); ++path) {
        if (paths->IsPathOpen(path)) return true;
    }
    return false;
}

}  // namespace

StrokeMetrics GetStrokeMetrics(const IVoUnknown* item) {
    const auto list = Query<IGraphicStyleAttributeBossList>(item);
    if (!list) return {};
    const AttributeBossList& applied = list->GetAttributes();
    StrokeMetrics stroke{std::max(applied.Get<VoReal>(kStrokeWeightAttrBoss).value_or(0), 0.0)};
    const auto alignment = applied.Get<StrokeAlignment>(kStrokeAlignmentAttrBoss);
    if (alignment && !HasOpenPath(item)) stroke.alignment = *alignment;
    return stroke;
}
