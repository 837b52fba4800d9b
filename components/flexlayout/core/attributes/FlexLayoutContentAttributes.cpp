/*
 * Keeps how a child of a flex container is sized along each side, and tells whether an item is
 * such a child at all. SetAttributes first makes the parent container give way where the new modes
 * contradict it, then stores them through SetAttributesForParent, which checks nothing. The test
 * for content looks at the item's place in the hierarchy first, and then at its shape and its
 * story.
 */
#include <algorithm>
#include "flexlayout/core/attributes/FlexConflicts.h"
#include "flexlayout/core/attributes/FlexContent.h"
#include "flexlayout/core/attributes/FlexFields.h"
#include "host/geometry/IPathGeometry.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/text/IStoryOptions.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"
#include "pageitems/paths/IPathUtils.h"

namespace {

using FlexLayout::FlexError;

/// A square, a rectangle or another polygon, whichever its angles make it: all of them are sizable shapes, and a pass
/// asks this of every child, so the angles are not looked at.
bool IsClosedPathOfFourCorners(const IPathGeometry& path) {
    // A compound path or an open one goes to the full look at its type instead, and so does one
    // with a smooth point among its four.
    if (path.GetNumPaths() != 1 || path.IsPathOpen(0)) return false;
    const auto points = path.GetPathPoints(0);
    return points.size() == 4 && std::ranges::all_of(points, [](const VoPathPoint& point) {
               return point.GetAnchorType() == PathPointType::kCorner;
           });
}

bool StoryKeepsFrameSize(const IHierarchy& item) {
    // A frame's text is one of its children, so a frame without children has no story.
    if (item.GetChildCount() == 0) return false;
    // From the frame to its text, and from there to the story's options: a link that is missing
    // anywhere means that no story holds the size.
    const auto frame = Query<IGraphicFrameData>(&item);
    const auto text = frame ? Query<ITextFrameAutoSizeData>(GetDataBase(&item), frame->GetTextContentUID()) : nullptr;
    const auto options = text ? Query<IStoryOptions>(GetDataBase(&item), text->GetStoryUID()) : nullptr;
    return options && options->KeepsFrameSizes();
}

// An item without a path has no shape that could rule it out.
bool HasSizableShape(const IVoUnknown& item) {
    const auto path = Query<IPathGeometry>(&item);
    if (!path) return true;
    if (IsClosedPathOfFourCorners(*path)) return true;
    const PathType type = Utils<IPathUtils>()->GetPathType(path);
    // Relies on the order of the enumerators: whatever stands between kSquare and kPolygon counts
    // as sizable.
    return type >= PathType::kSquare && type <= PathType::kPolygon;
}

class FlexLayoutContentAttributes final : public CVoUnknown<IFlexLayoutContentAttributes> {
public:
    using CVoUnknown::CVoUnknown;

    bool IsFlexLayoutContent() const override {
        // A nested flex container is no content, even inside another container: its size comes
        // from its container record.
        if (!QueryFlexContainer(QueryParent()) || QueryFlexContainer(this)) return false;
        return IsSizableFlexChild(*Sibling<IHierarchy>());  // Who has a parent has a hierarchy.
    }

    const FlexContentAttrs& GetAttributes() const override { return attributes_; }

    FlexError SetAttributes(const FlexContentAttrs& attributes) override {
        const FlexContentAttrs wanted = attributes;  // A resolution may change the record that is referred to.
        if (const FlexError error = CheckAndResolveContainerConflicts(wanted)) return error;
        return SetAttributesForParent(wanted);
    }

    // For a caller that has dealt with the container already; no conflict is looked for.
    FlexError SetAttributesForParent(const FlexContentAttrs& attributes) override {
        PreDirty();
        attributes_ = attributes;
        return FlexLayout::kNoError;
    }

    void ReadWrite(IVoStream& stream) { XferFields(stream, attributes_); }

private:
    // Null for an item without a hierarchy, as well as for one without a parent.
    InterfacePtr<IHierarchy> QueryParent() const {
        const auto* item = Sibling<IHierarchy>();
        return item ? item->QueryParent() : nullptr;
    }

    FlexError CheckAndResolveContainerConflicts(const FlexContentAttrs& attributes) const {
        const auto parent = QueryParent();
        const auto container = Query<IFlexLayoutContainerAttributes>(parent);  // Enabled or not.
        if (!container) return FlexLayout::kNoError;
        // The item's record still holds the old modes, so the wanted ones are passed as planned
        // for it.
        const auto conflicts = FindConflicts(*parent, container->GetAttributes(), {Sibling<IHierarchy>(), attributes});
        if (conflicts) MakeContainerGiveWay(*parent, *conflicts);
        // After a check that succeeded there is no error to report, and SetAttributes goes on to
        // store.
        return static_cast<FlexError>(conflicts.Error());
    }

    FlexContentAttrs attributes_;
};

}  // namespace

bool IsSizableFlexChild(const IHierarchy& item) {
    // Only spline items are examined; an item of any other class is sizable. The story is asked
    // first, and a frame whose size it keeps is refused whatever its shape.
    return GetClass(&item) != kSplineItemBoss || (!StoryKeepsFrameSize(item) && HasSizableShape(item));
}

DEFINE_IMPLEMENTATION(FlexLayoutContentAttributes, kFlexLayoutContentAttributesImpl);
