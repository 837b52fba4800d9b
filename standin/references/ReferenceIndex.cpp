/*
 * Answers which objects refer to a target, and passes events on targets to the reference handlers,
 * grouped by source. The index keeps one table for each database, made when first needed. The
 * watcher, which reaches the index as its sibling, only marks created, changed and restored
 * objects there as unread; the table reads them when sources are next asked for. Tables are keyed
 * by the address of the database, so the watcher drops a table when its database is about to
 * close.
 */
#include <algorithm>
#include <map>
#include <unordered_map>

#include "database/IChangeWatcher.h"
#include "host/objectmodel/Services.h"
#include "host/references/IReferenceIndex.h"
#include "objectmodel/HostImplementation.h"
#include "objectmodel/ObjectModel.h"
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
            // Gathered in full before the handler is called, so changes that it makes cannot upset
            // the loop below. The next handler asks for its pairs anew.
            const auto pairs = ReferencesBySource(*handler, event, targets);
            auto readAhead = SourcesReadAhead(*targets.GetDataBase());
            for (auto run = pairs.begin(); run != pairs.end();) {
                // The handler reads the source, and a style's many users lie all over memory.
                readAhead.At(run - pairs.begin(), pairs.size(), [&](std::size_t at) {
                    return std::pair(pairs[at].first.object, pairs[at].first.implementation);
                });
                const ReferenceSource source = run->first;
                UIDList referred(targets.GetDataBase());
                // Moves `run` past every pair of this source, which is why the loop's header has
                // no step. The pairs (A, 1), (A, 2), (B, 1) make two turns: A with targets 1 and
                // 2, then B with 1. This needs pairs of one source to be adjacent.
                for (; run != pairs.end() && run->first == source; ++run) referred.Append(run->second);
                if (handler->HandlesLists()) {
                    handler->HandleReferences(event, referred, source, command);
                } else {
                    for (const UIDRef target : referred) handler->HandleReference(event, target, source, command);
                }
            }
        }
    }

    /// Every change asks, and changes mostly come from one database in a row.
    ReferenceTable& TableOf(const IDataBase& database) {
        // The remembered pointer stays good while tables of other databases are added, since a map
        // does not move its nodes.
        if (&database == lastDatabase_) return *lastTable_;
        const auto isTargetClass = [this](ClassID classID) { return IsHandled(classID); };
        lastTable_ = &tables_.try_emplace(&database, database, isTargetClass).first->second;
        lastDatabase_ = &database;
        return *lastTable_;
    }

    void Forget(const IDataBase& database) {
        tables_.erase(&database);
        // Without this, a later database at the same address would match and be given the erased
        // table.
        if (&database == lastDatabase_) lastDatabase_ = nullptr;
    }

private:
    bool IsHandled(ClassID classID) {
        // Asked of the handlers once for each class, then kept for all databases as long as the
        // index lives. Deletion alone decides: a table passes over references to a live target
        // whose class no handler takes for that event, so other events find no sources for it
        // either.
        const auto [entry, isNew] = isHandled_.try_emplace(classID);
        if (isNew) {
            entry->second = std::ranges::any_of(QueryHandlers(), [&](const auto& handler) {
                return handler->HandlesClass(ReferenceEvent::kDelete, classID);
            });
        }
        return entry->second;
    }

    /// Each reference as a source and its target, in the order of the sources; a source's targets keep their order.
    /// Sorted pairs, where a map of each source to its targets would cost a node and a list for each of a style's
    /// many users.
    std::vector<std::pair<ReferenceSource, UID>> ReferencesBySource(const IRIDXNotifierHandler& handler,
                                                                    ReferenceEvent event, const UIDList& targets) {
        std::vector<std::pair<ReferenceSource, UID>> pairs;
        for (const UIDRef target : targets) {
            if (!handler.HandlesClass(event, GetClass(target))) continue;
            std::vector<ReferenceSource> sources = GetSources(target);
            // An empty source keeps an unreferenced target in the list for a handler that wants
            // it. Such targets compare equal by source, so they reach the handler as one run.
            if (sources.empty() && handler.HandlesUnreferencedTargets()) sources.emplace_back();
            for (const ReferenceSource& source : sources) pairs.emplace_back(source, target.uid);
        }
        constexpr auto kSource = &std::pair<ReferenceSource, UID>::first;
        // The sources of a single target leave the table in ascending order, so that common case
        // skips the sort. The sort must be stable to keep each source's targets in the order
        // given.
        if (!std::ranges::is_sorted(pairs, {}, kSource)) std::ranges::stable_sort(pairs, {}, kSource);
        return pairs;
    }

    std::map<const IDataBase*, ReferenceTable> tables_;
    const IDataBase* lastDatabase_ = nullptr;
    // Means something only while `lastDatabase_` is not nil.
    ReferenceTable* lastTable_ = nullptr;
    std::unordered_map<ClassID, bool> isHandled_;
};

class ReferenceWatcher final : public CVoUnknown<IChangeWatcher> {
public:
    using CVoUnknown::CVoUnknown;

    Events Follows() const override { return Event(WatchedEvent::kWillChange) | Event(WatchedEvent::kCreated); }
    // Comes before the change, so nothing is read yet: the mark makes the next question read the
    // part as it is by then. An object without a database is passed over.
    void WillChange(VoControllingUnknown& object, VoIID iid) override {
        if (const IDataBase* database = object.GetDataBase()) {
            index_.TableOf(*database).MarkPartUnread(object.GetUID(), iid);
        }
    }
    void Created(VoControllingUnknown& object) override { MarkUnread(object); }
    void Restored(std::span<VoControllingUnknown* const> objects) override {
        // A long undo restores objects that are no longer in cache.
        for (std::size_t index = 0; index < objects.size(); ++index) {
            PrefetchAhead(index, objects.size(), {}, [&](std::size_t at) { return objects[at]; });
            MarkUnread(*objects[index]);
        }
    }
    // The target is already known here, so the reference is listed at once and the object needs no
    // mark.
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

// Looks among the providers of the change watcher service, so the index has to sit on a boss that
// offers it. The first one found counts; nil when there is none.
InterfacePtr<IReferenceIndex> QueryReferenceIndex() {
    const auto indexes = QueryServices<IReferenceIndex>(kChangeWatcherService);
    return indexes.empty() ? nullptr : indexes.front();
}

DEFINE_HOST_IMPLEMENTATION(ReferenceIndex);
DEFINE_HOST_IMPLEMENTATION(ReferenceWatcher);
