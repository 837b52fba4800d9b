#include "host/document/ILayoutPageUtils.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IStyleLayoutUtils.h"
#include "objectmodel/HostImplementation.h"
#include "session/SessionFacilities.h"

namespace {

class StyleLayoutUtils final : public CVoUnknown<IStyleLayoutUtils> {
public:
    using CVoUnknown::CVoUnknown;

    UIDRef GetPageOf(const UIDRef& item) const override {
        return {item.database, Utils<ILayoutPageUtils>()->GetItemPageUID(Query<IHierarchy>(item))};
    }

    VoPoint ConvertThroughPage(const UIDRef& page, VoPoint point) const override {
        const auto geometry = Query<IGeometry>(page);
        if (!geometry) return point;
        const VoMatrix toPasteboard = InnerToPasteboardMatrix(geometry);
        const VoPoint offset = point - geometry->GetPathBoundingBox(toPasteboard).LeftTop();
        return toPasteboard.Transform(geometry->GetPathBoundingBox({}).LeftTop() + offset);
    }

    void NotifyStyleChange(IDataBase* database, UID style, StyleNotice notice) const override {
        SessionFacilities::Current().styleNotices.push_back({database, style, notice});
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StyleLayoutUtils);
