/*
 * Adds the standard adornments to a new item from constant tables for frames, groups and guides.
 * AddAdornments picks the tables by testing the item, and AddAll walks each one from top to
 * bottom, calling the list method that the row names.
 */
#include "pageitems/basic/creation/StandardAdornments.h"

#include <span>

#include "host/drawing/DrawingIDs.h"
#include "host/items/IGraphicFrameData.h"
#include "host/objectmodel/Utils.h"
#include "host/session/FeatureFlagStatus.h"
#include "pageitems/adornments/IPageItemAdornmentList.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

constexpr auto kDrawn = &IPageItemAdornmentList::AddAdornment;
constexpr auto kHandle = &IPageItemAdornmentList::AddHandleAdornment;

// The member pointer decides whether a row is added as a drawn or a handle adornment. A null
// isEnabled means that the row has no condition.
struct Adornment {
    void (IPageItemAdornmentList::*add)(ClassID);
    ClassID classID;
    bool (*isEnabled)() = nullptr;
};

// The order matters: among equals, the adornment that is added last comes first.

constexpr Adornment kOfFrames[]{
    {kDrawn, kGraphicFrameEdgeAdornmentBoss},
    {kDrawn, kAltTextBadgeAdornmentBoss},
    {kDrawn, kGenerativeAltTextAdornmentBoss, FeatureFlagStatus::IsGenerativeAltTextEnabled},
    {kDrawn, kLockBadgeAdornmentBoss},
    {kHandle, kContentGrabberAdornmentBoss},
    {kDrawn, kDeferredAnchoredObjectAdornmentBoss},
    {kHandle, kAnchorHandleAdornmentBoss},
    {kHandle, kFrameConstraintHandleAdornmentBoss},
    {kDrawn, kLinkBadgeAdornmentBoss},
    {kHandle, kFrameToolHandleAdornmentBoss},
    {kHandle, kFrameActionHandleAdornmentBoss},
};

// These rows keep the relative order they have in the table for frames.
constexpr Adornment kOfGroups[]{
    {kDrawn, kLockBadgeAdornmentBoss},
    {kHandle, kAnchorHandleAdornmentBoss},
    {kDrawn, kLinkBadgeAdornmentBoss},
};

constexpr Adornment kOfGuides[]{
    {kHandle, kGuideHandleAdornmentBoss},
};

void AddAll(IPageItemAdornmentList& list, std::span<const Adornment> adornments) {
    for (const auto& [add, classID, isEnabled] : adornments) {
        // The condition is asked once, when the item gets its adornments. With the generative alt
        // text flag off, a frame gets ten of the eleven rows.
        if (!isEnabled || isEnabled()) (list.*add)(classID);
    }
}

}  // namespace

void AddAdornments(const UIDRef& item) {
    const auto list = Query<IPageItemAdornmentList>(item);
    if (!list) return;
    const Utils<IPageItemTypeUtils> types;
    // The tests are independent, so an item that passed two of them would get both tables, frames
    // first.
    if (Has<IGraphicFrameData>(item)) AddAll(*list, kOfFrames);
    if (types->IsGroup(item)) AddAll(*list, kOfGroups);
    if (types->IsGuide(item)) AddAll(*list, kOfGuides);
}
