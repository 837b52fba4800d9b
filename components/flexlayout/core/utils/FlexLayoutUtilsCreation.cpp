/*
 * Creates a flex container from a rectangle, and gives items the root object style. Creation makes
 * the spline, adds the handle adornment if it is not there, then enables the flex attributes and
 * writes their starting record. The result is nil when the bounds are empty or the spline could
 * not be made.
 */
#include "flexlayout/core/utils/FlexLayoutUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/drawing/DrawingIDs.h"
#include "host/objectmodel/Utils.h"
#include "host/session/IFlexLayoutToastUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "pageitems/adornments/IPageItemAdornmentList.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/paths/IPathUtils.h"

UIDRef FlexLayoutUtils::CreateFlexLayoutObject(const UIDRef& parent, const VoRect& bounds) const {
    if (bounds.IsEmpty()) return {};
    const CmdUtils::SequenceContext sequence("kCreateFlexLayoutObject");
    // Noted before the object is made, so also for a creation that then fails.
    if (const Utils<IFlexLayoutToastUtils> toasts; toasts) toasts->NoteFlexObjectCreation();

    const UIDRef object =
        Utils<IPathUtils>()->CreateRectangleSpline(parent, bounds, GraphicAttrMode::kNone, kFlexLayoutObjectBoss, true,
                                                   Transform::CoordinateSpace::Pasteboard(), StylePolicy::kByMode);
    if (!object) return {};

    const auto adornments = Query<IPageItemAdornmentList>(object);
    // Keeps the adornment from being added twice when the new object already has it.
    if (adornments && !adornments->HasAdornment(kFlexHandleAdornmentBoss, AdornmentDrawOrder::kAll)) {
        adornments->AddHandleAdornment(kFlexHandleAdornmentBoss);
    }
    const auto container = Query<IFlexLayoutContainerAttributes>(object);
    container->SetEnabled(true);
    container->SetAttributes({});  // The built-in record, not the session's defaults.
    return object;
}

void FlexLayoutUtils::ApplyRootObjectStyle(const UIDList& items) const {
    const auto workspace = QueryWorkspace(items.GetDataBase());
    const auto styles = Query<IStyleGroupManager>(workspace);
    const Utils<Facade::IObjectStylesFacade> facade;
    if (!styles || !facade) return;

    const UID root = styles->GetRootStyleUID();
    // The style's UID is looked up in the items' own database, since the workspace that named it
    // came from there.
    const auto categoryList = Query<IObjStylesAttrCategoriesList>(items.GetDataBase(), root);
    if (!categoryList) return;
    const std::vector<CategoryID> categories = categoryList->GetCategories();
    facade->ApplyObjectStyle(items, workspace, root, categories, false);
}
