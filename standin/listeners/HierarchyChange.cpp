/*
 * Announces the change in the constructor and settles it in the destructor, through the running
 * session's ChangeDispatcher. Older changes are settled first, or the hold taken at the end would
 * keep them open as well.
 */
#include "listeners/HierarchyChange.h"

#include <exception>

#include "host/items/IHierarchy.h"
#include "listeners/ChangeDispatcher.h"

HierarchyChange::HierarchyChange(Kind kind, const IHierarchy& parent, const IHierarchy& child)
    : dispatcher_(ChangeDispatcher::Current()) {
    dispatcher_.Settle();
    if (kind != Kind::kMove) {
        static constexpr VoIID kOfAddition[] = {IID_IHIERARCHY_ROOT, IID_IHIERARCHY_SPREAD, IID_IHIERARCHY_ADDED};
        static constexpr VoIID kOfRemoval[] = {IID_IHIERARCHY_ROOT, IID_IHIERARCHY_SPREAD};
        const bool adds = kind == Kind::kAdd;
        const auto ids = adds ? std::span<const VoIID>(kOfAddition) : kOfRemoval;
        dispatcher_.Announce(child, ids, ChangeOrigin::kTarget, GetUID(&child));
        dispatcher_.AnnounceBelow(child, ids);
        dispatcher_.AnnounceFrom(&parent, adds ? IID_IHIERARCHY_CHILDADDED : IID_IHIERARCHY_CHILDREMOVED,
                                 GetUID(&child));
    }
    dispatcher_.Announce(parent, {&IID_IHIERARCHY, 1}, ChangeOrigin::kTarget, GetUID(&parent));
    // The outer scope's count comes back from Hold and is put back by the destructor, so nested
    // scopes must end in the reverse order of their start.
    outerHold_ = dispatcher_.Hold();
}

HierarchyChange::~HierarchyChange() noexcept(false) {
    dispatcher_.EndHold(outerHold_);
    // While an exception unwinds the stack, no handlers are run from here, since one that threw
    // would end the program.
    if (std::uncaught_exceptions() == 0) dispatcher_.Settle();
}
