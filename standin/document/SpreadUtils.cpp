/*
 * Answers small questions about spreads and keeps no state: an interface marks a master, and a
 * flag on each master spread tells whether its items are hidden.
 */
#include <algorithm>

#include "host/commands/CommandData.h"
#include "host/document/IMasterVisibilityUtils.h"
#include "host/document/ISpread.h"
#include "host/document/ISpreadUtils.h"
#include "objectmodel/HostImplementation.h"

namespace {

class SpreadUtils final : public CVoUnknown<ISpreadUtils> {
public:
    using CVoUnknown::CVoUnknown;

    bool IsMaster(const UIDRef& spread) const override { return Has(spread, IID_IMASTERSPREAD); }
    // Integer division: 2 or 3 pages give 1, a single page gives 0.
    int32_t GetDefaultBindingIndex(const ISpread& spread) const override { return spread.GetNumPages() / 2; }
};

class MasterVisibilityUtils final : public CVoUnknown<IMasterVisibilityUtils> {
public:
    using CVoUnknown::CVoUnknown;

    bool AreItemsShown(const UIDList& masterSpreads) const override {
        // One hidden spread is enough for false; an empty list gives true.
        return std::ranges::none_of(ItemsWith<IBoolData>(masterSpreads, IID_IMASTERITEMSHIDDEN),
                                    [](const auto& hidden) { return hidden->Get(); });
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(SpreadUtils);
DEFINE_HOST_IMPLEMENTATION(MasterVisibilityUtils);
