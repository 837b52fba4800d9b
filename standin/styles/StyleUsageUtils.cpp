#include <algorithm>

#include "host/objectmodel/Services.h"
#include "host/references/IRIDXNotifierHandler.h"
#include "host/references/IReferenceIndex.h"
#include "host/references/ReferenceIDs.h"
#include "host/styles/IStyleUsageUtils.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// Asks the reference index: its handlers say which sources are uses, and take the notices.
class StyleUsageUtils final : public CVoUnknown<IStyleUsageUtils> {
public:
    using CVoUnknown::CVoUnknown;

    bool IsStyleInUse(IDataBase* database, UID style) const override {
        const UIDRef target{database, style};
        const auto handlers = QueryServices<IRIDXNotifierHandler>(kReferenceNotifierService);
        const auto countsAsUse = [&](const ReferenceSource& source) {
            return std::ranges::any_of(handlers, [&](const auto& handler) {
                return handler->HandlesClass(ReferenceEvent::kQuery, GetClass(target)) &&
                       handler->HandleReference(ReferenceEvent::kQuery, target, source, nullptr) ==
                           ReferenceResult::kCountsAsUse;
            });
        };
        return std::ranges::any_of(QueryReferenceIndex()->GetSources(target), countsAsUse);
    }

    void NotifyStyleDeleted(IDataBase* database, UID style, const ICommand* command) const override {
        QueryReferenceIndex()->Notify(ReferenceEvent::kDelete, UIDList(database, style), command);
    }

    void NotifyStyleEdited(IDataBase* database, UID style, const ICommand* command) const override {
        QueryReferenceIndex()->Notify(ReferenceEvent::kEdit, UIDList(database, style), command);
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StyleUsageUtils);
