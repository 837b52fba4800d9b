/*
 * Gives the structure commands their shared steps: checking and thinning out a list of items,
 * moving items in and out of the hierarchy through the host's commands, and telling the document
 * afterwards. Adopt and Release change parents alone, while Reparent wraps both and recomputes the
 * matrices so that the items stay where they are on the pasteboard.
 */
#include "structure/StructureCmd.h"

#include <numeric>
#include <unordered_set>

#include "host/commands/CmdUtils.h"
#include "host/document/DocumentIDs.h"
#include "host/geometry/ITransform.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/notify/ISubject.h"
#include "pageitems/hierarchy/IHierarchyCmdData.h"

// An empty list passes, so a caller that needs an item has to test for that itself.
bool StructureCmd::AreItems(const UIDList& objects) {
    return std::ranges::all_of(objects, [](const UIDRef& object) {
        return Has<IHierarchy>(object) && !Has(object, IID_ISPREAD) && !Has(object, IID_ISPREADLAYER) &&
               !Has(object, IID_IPAGEMARGINS);
    });
}

UIDList StructureCmd::Outermost(const UIDList& items) {
    const std::unordered_set<UID> listed(items.UIDs().begin(), items.UIDs().end());
    std::unordered_set<UID> taken;
    UIDList outermost(items.GetDataBase());
    for (const UIDRef item : items) {
        // The climb ends at a listed ancestor or past the top. From A, G, G with A inside G, A
        // meets G and is dropped, and the second G fails the insert, which leaves one G.
        UIDRef ancestor = GetParentRef(item);
        while (ancestor && !listed.contains(ancestor.uid)) ancestor = GetParentRef(ancestor);
        if (!ancestor && taken.insert(item.uid).second) outermost.Append(item);
    }
    return outermost;
}

ErrorCode StructureCmd::Adopt(const UIDList& items, const UIDList& parents, int32_t position) {
    if (items.IsEmpty()) return kSuccess;
    // Position 3 with three items gives 3, 4 and 5; kInFront leaves the entries at the end, which
    // is the front of the stack.
    std::vector<int32_t> positions(items.Length(), IHierarchy::kAtTheEnd);
    if (position != kInFront) std::iota(positions.begin(), positions.end(), position);
    return NewCommand(kAddToHierarchyCmdBoss, items).Set<IHierarchyCmdData>(parents, std::move(positions)).Process();
}

ErrorCode StructureCmd::Release(const UIDList& items) {
    return items.IsEmpty() ? kSuccess : NewCommand(kRemoveFromHierarchyCmdBoss, items).Process();
}

ErrorCode StructureCmd::Reparent(const UIDList& items, const UIDRef& parent, int32_t position) {
    const auto moving = ::ItemsWith<ITransform>(items);
    // A sibling of such a parent keeps its matrix, which the way round by the pasteboard would round.
    const bool addsNoTransform = InnerToParentMatrix(parent.FindBoss()).IsIdentity();
    std::vector<VoMatrix> matrices;
    // Taken before Release, while the path through the old parent still exists. The entries pair
    // with `moving`, not with `items`, which may also hold items without a transform.
    for (const auto& item : moving) {
        const bool staysExact = GetParentRef(GetUIDRef(item)) == GetParentRef(parent) && addsNoTransform;
        matrices.push_back(staysExact ? InnerToParentMatrix(item)
                                      : InnerToArbitraryParentMatrix(item, parent.FindBoss()));
    }
    if (const ErrorCode error = Release(items)) return error;
    for (std::size_t i = 0; i < moving.size(); ++i) moving[i]->SetInnerToParentMatrix(matrices[i]);
    return Adopt(items, UIDList(parent.database, std::vector(items.Length(), parent.uid)), position);
}

void StructureCmd::DoNotify() {
    if (const auto document = Query<ISubject>(GetRootRef(GetTarget()))) {
        document->ModelChange({GetClass(this), IID_IHIERARCHY_CHANGE, this});
    }
}
