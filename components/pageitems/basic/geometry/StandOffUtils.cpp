/*
 * Takes stand-offs out of item lists, or adds those that the listed items name. All methods edit
 * the caller's list in place and return a reference to that same list.
 */
#include <unordered_set>

#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/text/IStandOffData.h"
#include "host/text/IStandOffItemData.h"
#include "host/text/IStandOffRef.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/geometry/IStandOffUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

bool IsStandOff(AnyItem item) { return Has<IStandOffItemData>(item) && Utils<IPageItemTypeUtils>()->IsStandOff(item); }

/// The stand-off that the item's interface `I` names, or none.
template <class I>
UID StandOffNamedBy(const UIDRef& item) {
    const auto source = Query<I>(item);
    return source ? source->GetStandOffUID() : kInvalidUID;
}

class StandOffUtils final : public CVoUnknown<IStandOffUtils> {
public:
    using CVoUnknown::CVoUnknown;

    std::vector<IVoUnknown*>& StripStandOffs(std::vector<IVoUnknown*>& items) const override {
        // An emptied list is reported only if this call removed something; a list that came in
        // empty passes silently.
        if (std::erase_if(items, IsStandOff) > 0) Verify(!items.empty(), "StripStandOffs - the list is now empty");
        return items;
    }

    UIDList& StripStandOffs(UIDList& items) const override {
        items.RemoveIf(IsStandOff);
        return items;
    }

    UIDList& ResolveStandOffs(UIDList& items) const override {
        std::unordered_set<UID> listed;
        // Stand-offs already in the list are noted first, so that none of them is appended again.
        for (const UIDRef item : items) {
            if (Has<IStandOffItemData>(item)) listed.insert(item.uid);
        }
        // The end is fixed before anything is appended, so added stand-offs are not searched in
        // turn. Going backwards, items A and B that name S and T give A, B, T, S.
        for (int32_t i = items.Length() - 1; i >= 0; --i) {
            const UIDRef item = items.GetRef(i);
            for (const UID standOff : {StandOffNamedBy<IStandOffData>(item), StandOffNamedBy<IStandOffRef>(item)}) {
                // `insert` also tells whether the UID is new, so a stand-off named by two items is
                // added once.
                if (standOff && listed.insert(standOff).second) items.Append(standOff);
            }
        }
        return items;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(StandOffUtils, kStandOffUtilsImpl);
