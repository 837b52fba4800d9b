#include <algorithm>
#include <map>
#include <unordered_map>

#include "database/IChangeWatcher.h"
#include "host/objectmodel/Services.h"
#include "host/references/IReferenceIndex.h"
#include "objectmodel/HostImplementation.h"
#include "references/ReferenceTable.h"

namespace {

std::vector<InterfacePtr<IRIDXNotifierHandler>> QueryHandlers() {
    return QueryServices<IRIDXNotifierHandler>(kReferenceNotifierService);
}

class ReferenceIndex final : public CVoUnknown<IReferenceIndex> {
public:
    using CVoUnknown::CVoUnknown;

    std::vector<ReferenceSource> GetSources(const UIDRef& target) override {
        return target ? TableOf(*target.database).GetSources(target.uid) : std::vector<ReferenceSource>();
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

    ReferenceTable& TableOf(const IDataBase& database) {
        const auto isTargetClass = [this](ClassID classID) { return IsHandled(classID); };
        return tables_.try_emplace(&database, database, isTargetClass).first->second;
    }

    void Forget(const IDataBase& database) { tables_.erase(&database); }

private:
    bool IsHandled(ClassID classID) {
        const auto [entry, isNew] = isHandled_.try_emplace(classID);
        if (isNew) {
            entry->second = std::ranges::any_of(QueryHandlers(), [&](const auto& handler) {
                return handler->HandlesClass(ReferenceEvent::kDelete, classID);
            });
        }
        return entry->second;
    }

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
    std::unordered_map<ClassID, bool> isHandled_;
};

class ReferenceWatcher final : public CVoUnknown<IChangeWatcher> {
public:
    using CVoUnknown::CVoUnknown;

    void WillChange(VoControllingUnknown& object, VoIID) override { MarkUnread(object); }
    void Created(VoControllingUnknown& object) override { MarkUnread(object); }
    void Restored(std::span<VoControllingUnknown* const> objects) override {
        for (const VoControllingUnknown* object : objects) MarkUnread(*object);
    }
    void ReferenceRead(VoControllingUnknown& object, ImplementationID implementation, UID target) override {
        index_.TableOf(*object.GetDataBase()).Add({object.GetUID(), implementation}, target);
    }
    void WillClose(IDataBase& database) override { index_.Forget(database); }

private:
    void MarkUnread(const VoControllingUnknown& object) {
        if (const IDataBase* database = object.GetDataBase()) index_.TableOf(*database).MarkUnread(object.GetUID());
    }

    ReferenceIndex& index_ = *Sibling<ReferenceIndex>();
};

}  // namespace

InterfacePtr<IReferenceIndex> QueryReferenceIndex() {
    const auto indexes = QueryServices<IReferenceIndex>(kChangeWatcherService);
    return indexes.empty() ? nullptr : indexes.front();
}

DEFINE_HOST_IMPLEMENTATION(ReferenceIndex);
DEFINE_HOST_IMPLEMENTATION(ReferenceWatcher);
