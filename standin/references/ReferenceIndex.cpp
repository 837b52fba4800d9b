#include <algorithm>
#include <map>

#include "database/DataBase.h"
#include "database/IChangeWatcher.h"
#include "host/objectmodel/Services.h"
#include "host/references/IReferenceIndex.h"
#include "objectmodel/HostImplementation.h"
#include "references/ReferenceTable.h"

namespace {

std::vector<InterfacePtr<IRIDXNotifierHandler>> QueryHandlers() {
    return QueryServices<IRIDXNotifierHandler>(kReferenceNotifierService);
}

ReferenceTable::ClassFilter HandledClasses() {
    return [handlers = QueryHandlers()](ClassID classID) {
        return std::ranges::any_of(
            handlers, [&](const auto& handler) { return handler->HandlesClass(ReferenceEvent::kDelete, classID); });
    };
}

/// A database has no table until somebody asks about it.
class ReferenceIndex final : public CVoUnknown<IReferenceIndex> {
public:
    using CVoUnknown::CVoUnknown;

    std::vector<ReferenceSource> GetSources(const UIDRef& target) override {
        if (!target) return {};
        auto table = tables_.find(target.database);
        if (table == tables_.end()) {
            table = tables_.try_emplace(target.database, DataBase::Of(*target.database), HandledClasses()).first;
        }
        return table->second.GetSources(target.uid);
    }

    void Notify(ReferenceEvent event, const UIDList& targets, const ICommand* command) override {
        for (const auto& handler : QueryHandlers()) {
            for (const auto& [source, referred] : TargetsBySource(*handler, event, targets)) {
                if (handler->HandlesLists()) {
                    handler->HandleReferences(event, referred, source, command);
                } else {
                    for (const UIDRef target : referred) handler->HandleReference(event, target, source, command);
                }
            }
        }
    }

    void MarkUnread(const VoControllingUnknown& object) {
        const auto table = tables_.find(object.GetDataBase());
        if (table != tables_.end()) table->second.MarkUnread(object.GetUID());
    }

    void Forget(const IDataBase& database) { tables_.erase(&database); }

private:
    std::map<ReferenceSource, UIDList> TargetsBySource(const IRIDXNotifierHandler& handler, ReferenceEvent event,
                                                       const UIDList& targets) {
        std::map<ReferenceSource, UIDList> bySource;
        for (const UIDRef target : targets) {
            if (!handler.HandlesClass(event, GetClass(target))) continue;
            std::vector<ReferenceSource> sources = GetSources(target);
            if (sources.empty() && handler.HandlesUnreferencedTargets()) sources.emplace_back();
            for (const ReferenceSource& source : sources) bySource[source].Append(target);
        }
        return bySource;
    }

    std::map<const IDataBase*, ReferenceTable> tables_;
};

class ReferenceWatcher final : public CVoUnknown<IChangeWatcher> {
public:
    using CVoUnknown::CVoUnknown;

    void WillChange(VoControllingUnknown& object, VoIID) override { index_.MarkUnread(object); }
    void Created(VoControllingUnknown& object) override { index_.MarkUnread(object); }
    void Restored(std::span<VoControllingUnknown* const> objects) override {
        for (const VoControllingUnknown* object : objects) index_.MarkUnread(*object);
    }
    void WillClose(IDataBase& database) override { index_.Forget(database); }

private:
    ReferenceIndex& index_ = *Sibling<ReferenceIndex>();
};

}  // namespace

InterfacePtr<IReferenceIndex> QueryReferenceIndex() {
    const auto indexes = QueryServices<IReferenceIndex>(kChangeWatcherService);
    return indexes.empty() ? nullptr : indexes.front();
}

DEFINE_HOST_IMPLEMENTATION(ReferenceIndex);
DEFINE_HOST_IMPLEMENTATION(ReferenceWatcher);
