/*
 * Holds the basic tests and lookups on frames that the fitting code shares. They query the item's
 * interfaces afresh each time and keep no state. QueryChangeableFrameType is the gate for
 * questions about content types: the conversion tests and the searches for kinds of frames both
 * start from it.
 */
#include "pageitems/basic/fitting/Frames.h"

#include "host/geometry/IPathGeometry.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IShape.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IManagedContentUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

// Without the workflow utilities no item counts as managed, and the question is not put to the
// content utilities.
bool IsManagedByWorkflow(const UIDRef& item) {
    const Utils<IManagedContentUtils> managed;
    return managed && UtilsBoss::QueryUtils(IID_IWORKFLOWUTILS) && managed->IsManaged(item);
}

}  // namespace

bool HoldsContent(const UIDRef& item) {
    const auto frame = Query<IGraphicFrameData>(item);
    return frame && frame->HasContent();
}

bool HoldsText(const UIDRef& item) {
    const auto frame = Query<IGraphicFrameData>(item);
    return frame && frame->GetTextContentUID();
}

bool IsFrameWithoutText(const UIDRef& item) { return Has<IGraphicFrameData>(item) && !HoldsText(item); }

UIDRef FirstChild(const UIDRef& item) {
    const auto hierarchy = Query<IHierarchy>(item);
    return {item.database, hierarchy ? hierarchy->GetChildUID(0) : kInvalidUID};
}

UIDRef SingleContent(const UIDRef& frame) {
    const auto hierarchy = Query<IHierarchy>(frame);
    // Tells one child from several, which FirstChild cannot do.
    return HoldsContent(frame) && hierarchy->GetChildCount() == 1 ? UIDRef{frame.database, hierarchy->GetChildUID(0)}
                                                                  : UIDRef{};
}

UIDList CollectFramesAndContent(const UIDList& contents) {
    UIDList frames(contents.GetDataBase());
    for (const UIDRef content : contents) {
        const UIDRef parent = GetParentRef(content);
        // Content whose parent is another kind of item is dropped, so the result can be shorter
        // than `contents` and the two must not be matched by index.
        if (Utils<IPageItemTypeUtils>()->IsFrameTypeOneOrThree(parent)) frames.Append(parent);
    }
    return frames;
}

InterfacePtr<IFrameType> QueryChangeableFrameType(const UIDRef& item) {
    if (!Has<IShape>(item) || Has(item, IID_IFIXEDCONTENTTYPE) || IsManagedByWorkflow(item)) return nullptr;
    return Query<IFrameType>(item);
}

VoRect WithinPaths(const IVoUnknown* content, const VoRect& bounds) {
    const auto paths = Query<IPathGeometry>(content);
    // Without the count, an item with path geometry but no paths would be cut down to the box of
    // nothing.
    return paths && paths->GetNumPaths() > 0 ? Intersection(paths->GetStrokeBoundingBox(), bounds) : bounds;
}
