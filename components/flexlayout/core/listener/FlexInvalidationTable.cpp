/*
 * Keeps the set of flex roots that wait for a pass, in the order in which they were first added.
 * The list holds that order, and the map finds a root's place in it without a walk. Both must
 * change together.
 */
#include <list>
#include <map>
#include <utility>
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/flexlayout/IFlexInvalidationTable.h"

namespace {

class FlexInvalidationTable final : public CVoUnknown<IFlexInvalidationTable> {
public:
    using CVoUnknown::CVoUnknown;

    void Add(const UIDRef& root) override {
        // The test must come first: `emplace` would refuse a duplicate key, but only after the
        // list had grown.
        if (!Contains(root)) places_.emplace(KeyOf(root), roots_.insert(roots_.end(), root));
    }
    bool Contains(const UIDRef& root) const override { return places_.contains(KeyOf(root)); }
    void Remove(const UIDRef& root) override {
        // An unknown root gives an empty node handle, and nothing is erased.
        if (const auto place = places_.extract(KeyOf(root))) roots_.erase(place.mapped());
    }
    bool HasEntries() const override { return !roots_.empty(); }
    // Returns a copy, so a caller may add and remove entries while it walks the result.
    std::vector<UIDRef> GetAll() const override { return {roots_.begin(), roots_.end()}; }

private:
    using Key = std::pair<IDataBase*, UID>;
    static Key KeyOf(const UIDRef& root) { return {root.database, root.uid}; }

    std::list<UIDRef> roots_;
    std::map<Key, std::list<UIDRef>::iterator> places_;  ///< One command may touch thousands of containers.
};

}  // namespace

DEFINE_IMPLEMENTATION(FlexInvalidationTable, kFlexInvalidationTableImpl);
