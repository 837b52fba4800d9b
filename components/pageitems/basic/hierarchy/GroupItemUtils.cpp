/*
 * Answers whether items can be grouped or ungrouped, and finds groups that carry a transform; it
 * only asks and changes no item. `CanGroup` runs the tests on the whole list first, for locks and
 * master items, then looks at the layer and at each item. `CanUngroup` and
 * `CountTransformedGroups` share one notion of a free group, which leaves out a frame's content.
 */
#include "host/document/IDocument.h"
#include "host/document/IDocumentLayer.h"
#include "host/document/ILayerUtils.h"
#include "host/document/IMasterOverrideable.h"
#include "host/geometry/Spaces.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/hierarchy/IGroupItemUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/state/ILockPosition.h"

namespace {

bool LivesInText(const UIDRef& item) { return Utils<IPageItemTypeUtils>()->IsInlineOrInPlacedItem(item); }

bool RefusesGrouping(const UIDRef& item) {
    // A parent with a handle shape counts as an item itself, so its children cannot be grouped
    // from here.
    const bool isInsideItem = Has(GetParentRef(item), IID_IHANDLESHAPE);
    return GetClass(item) == kGuideBoss || LivesInText(item) || isInsideItem;
}

/// A group that is not the content of a frame.
bool IsFreeGroup(const UIDRef& item) {
    if (GetClass(item) != kGroupItemBoss) return false;
    const auto frame = Query<IGraphicFrameData>(GetParentRef(item));
    return !frame || !frame->HasContent();
}

/// Nil for an item on no master spread.
InterfacePtr<IMasterOverrideable> QueryMasterItem(const UIDRef& item) {
    const auto hierarchy = Query<IHierarchy>(item);
    return hierarchy && Has(hierarchy->QueryRoot(), IID_IMASTERSPREAD) ? Query<IMasterOverrideable>(item) : nullptr;
}

class GroupItemUtils final : public CVoUnknown<IGroupItemUtils> {
public:
    using CVoUnknown::CVoUnknown;

    bool CanGroup(const UIDList& items, const IDocumentLayer* layer) const override {
        if (items.Length() < 2 || HasMixedLockState(items) || HasMasterItemConflict(items)) return false;
        // The active layer is looked up only when the caller gives none. `active` has to outlive
        // the test below, because `layer` then points into it. With no layer at all, the lock test
        // is passed.
        const auto active =
            layer ? nullptr : Utils<ILayerUtils>()->QueryActiveLayer(QueryDocument(items.GetDataBase()));
        if (active) layer = active;
        return !(layer && layer->IsLocked()) && std::ranges::none_of(items, RefusesGrouping);
    }

    bool CanUngroup(const UIDList& items) const override {
        // One free group is enough, whatever else is listed, but a single item in text refuses the
        // whole list. An empty list gives false.
        return std::ranges::none_of(items, LivesInText) && std::ranges::any_of(items, IsFreeGroup);
    }

    int32_t CountTransformedGroups(const UIDList& items, UIDList* groups) const override {
        int32_t count = 0;
        for (const UIDRef item : items) {
            if (Utils<IPageItemTypeUtils>()->IsInline(item)) return 0;
            // The offset is cleared first, so a group that was only moved, say by (30, 40),
            // becomes the identity and is skipped. One scaled by 2 is counted.
            if (!IsFreeGroup(item) || InnerToParentMatrix(item.FindBoss()).TranslateTo(0, 0).IsIdentity()) continue;
            ++count;
            if (groups) groups->Append(item);
        }
        return count;
    }

    bool HasMixedLockState(const UIDList& items) const override {
        const auto locks = ItemsWith<ILockPosition>(items);
        const auto locked = std::ranges::count_if(locks, [](const ILockPosition* lock) { return lock->IsLocked(); });
        // Items without `ILockPosition` have no say. Of three locks, one or two locked is a
        // mixture; none or all three is not.
        return locked > 0 && locked < std::ssize(locks);
    }

    bool HasMasterItemConflict(const UIDList& items) const override {
        bool oneForbids = false;
        bool oneAllows = false;
        for (const UIDRef item : items) {
            const auto master = QueryMasterItem(item);
            // Only the first forbidding item takes this branch. Later ones are asked just whether
            // they allow an override, and an item without a master counts as allowing it.
            if (master && !oneForbids && master->ForbidsOverride()) {
                oneForbids = true;
            } else if (!master || master->AllowsOverride()) {
                oneAllows = true;
            }
        }
        return oneForbids && oneAllows;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(GroupItemUtils, kGroupItemUtilsImpl);
