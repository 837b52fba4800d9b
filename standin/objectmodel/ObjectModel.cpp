/*
 * Collects what boss tables, static initialisers and plug-ins contribute, and at first use merges
 * the tables into one `BossClass` per class, for good. Rows point to hook entries instead of
 * copying them, so an implementation that comes or goes later shows in classes already made.
 * Tables and aliases do not: a table must be in before the classes are made, an alias before its
 * implementation is installed.
 */
#include "objectmodel/ObjectModel.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <ranges>
#include <sstream>
#include <unordered_map>

#include "objectmodel/HostImplementation.h"

namespace {

/// What static initialisers and plug-ins contribute. Rows point into `hooks`, whose nodes never move.
struct Contributions {
    std::map<ClassID, std::vector<BossEntry>> entries;
    std::unordered_map<ImplementationID, ImplementationHooks> hooks;
    std::unordered_multimap<ImplementationID, ImplementationID> aliases;  ///< From the installed ID to its aliases.
    std::vector<ObjectModel::InstalledImplementation> installed;
    std::vector<ClassID> factories;
    std::vector<std::string> faults;
};

// Made at first use, since initialisers in several source files call this and the order among
// those files is not fixed.
Contributions& Contributed() {
    static Contributions contributions;
    return contributions;
}

std::string Describe(ClassID id, VoIID iid, const char* fault) {
    std::ostringstream text;
    text << std::hex << std::showbase << "class " << id.Get() << ", interface " << iid.Get() << ": " << fault;
    return text.str();
}

auto AliasesOf(ImplementationID id) {
    const auto [first, last] = Contributed().aliases.equal_range(id);
    return std::ranges::subrange(first, last);
}

// The first entry that names a base decides. Entries from `AddTo` name none and are passed over.
ClassID BaseOf(ClassID id) {
    const auto found = Contributed().entries.find(id);
    if (found == Contributed().entries.end()) return kInvalidClass;
    const auto naming = std::ranges::find_if(found->second, [](const BossEntry& entry) { return bool(entry.base); });
    return naming == found->second.end() ? kInvalidClass : naming->base;
}

// Goes from the class up through its bases, and the first row found for an interface stays. If a
// class gives interface 5 to A, and its base gives 5 to B and 6 to C, the result is 5 to A and 6
// to C. Services add up instead, the class's own first, duplicates kept.
BossClass Merge(ClassID id) {
    std::map<VoIID, BossClass::Row> byInterface;
    std::vector<ServiceID> services;
    for (ClassID level = id; level; level = BaseOf(level)) {
        const auto found = Contributed().entries.find(level);
        if (found == Contributed().entries.end()) break;
        for (const BossEntry& entry : found->second) {
            services.insert(services.end(), entry.services.begin(), entry.services.end());
        }
        // The later table wins, so that a test's row replaces what the stand-in's tables give.
        for (const BossEntry& entry : found->second | std::views::reverse) {
            for (const InterfaceRow& row : entry.rows) {
                // The subscript makes an empty entry for an implementation that is not installed
                // yet. Installing fills that same entry, so the pointer taken here stays right.
                byInterface.try_emplace(row.iid, BossClass::Row{row, &Contributed().hooks[row.implementation]});
            }
        }
    }
    std::vector<BossClass::Row> rows;
    for (const VoIID iid : MostAskedInterfaces()) {
        // `extract` takes the row out of the map, so the loop below does not add it a second time.
        if (const auto row = byInterface.extract(iid)) rows.push_back(row.mapped());
    }
    for (const auto& [iid, row] : byInterface) rows.push_back(row);
    return BossClass(BaseOf(id), std::move(rows), std::move(services));
}

struct Classes {
    Classes() {
        for (const auto& [id, entries] : Contributed().entries) {
            byID.emplace(id, Merge(id));
            ids.push_back(id);
        }
        for (auto& [id, bossClass] : byID) table.Add(id, &bossClass);
    }

    /// Nil for a class that no table names.
    const BossClass* Find(ClassID id) const { return table.Find(id); }

    std::unordered_map<ClassID, BossClass> byID;
    std::vector<ClassID> ids;

private:
    /// Every object is made by its class, so its class is found in a table of its own rather than through the map's
    /// nodes. The classes are all made here, at once, and none is added later.
    IDTable<ClassID, const BossClass*, 12> table{Contributed().entries.size(), 2, nullptr};
};

/// Set once the classes are made, so that finding a class, which every new object does, passes no guard.
std::atomic<const Classes*> madeClasses = nullptr;

// The release pairs with the acquire in `FindClass`: a thread that sees the pointer also sees the
// finished classes. Nothing that runs while `Classes` is being made may look up a class, since
// that would enter this static again.
Classes& KnownClasses() {
    static Classes classes;
    madeClasses.store(&classes, std::memory_order_release);
    return classes;
}

class ObjectModelRegistry final : public CVoUnknown<IObjectModelRegistry> {
public:
    using CVoUnknown::CVoUnknown;

    // The ID is noted even if no table names the class, but the factory then has nowhere to go. A
    // second factory for a class replaces the first.
    void InstallBossFactory(PluginID, ClassID classID, BossFactory createBoss) override {
        Contributed().factories.push_back(classID);
        const auto found = KnownClasses().byID.find(classID);
        if (found != KnownClasses().byID.end()) found->second.factory = createBoss;
    }

    void InstallImplementation(PluginID, ImplementationID id, const ImplementationHooks& hooks) override {
        Contributed().installed.push_back({id, hooks});
        Contributed().hooks[id] = hooks;
        // Only aliases known by now get the hooks, and an alias of an alias is not followed.
        for (const auto& [of, alias] : AliasesOf(id)) Contributed().hooks[alias] = hooks;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ObjectModelRegistry);

HostImplementation::HostImplementation(const char* name, const ImplementationHooks& hooks) {
    ImplementationHooks& installed = Contributed().hooks[ImplementationID(HashName(name))];
    // A filled `create` means that this name, or another with the same hash, is taken. The fault
    // waits for `FindTableFaults`, and the later hooks win.
    if (installed.create) Contributed().faults.push_back(std::string("two implementations are called ") + name);
    installed = hooks;
}

HostImplementation::HostImplementation(ImplementationID id, const ImplementationHooks& hooks) {
    Contributed().hooks[id] = hooks;
}

BossEntry Boss(ClassID id, ClassID base, std::initializer_list<InterfaceRow> rows) { return {id, base, rows, {}}; }
BossEntry Boss(ClassID id, std::initializer_list<InterfaceRow> rows) { return Boss(id, kInvalidClass, rows); }
BossEntry AddTo(ClassID id, std::initializer_list<InterfaceRow> rows) { return Boss(id, rows); }

BossEntry CommandBoss(ClassID id, ImplementationID command, std::initializer_list<InterfaceRow> data) {
    BossEntry entry = Boss(id, data);
    // Comes last, so if `data` lists `IID_ICOMMAND` too, that row wins in `Merge`.
    entry.rows.push_back({IID_ICOMMAND, command});
    return entry;
}

BossEntry ServiceBoss(ClassID id, std::initializer_list<ServiceID> services, std::initializer_list<InterfaceRow> rows) {
    BossEntry entry = Boss(id, rows);
    entry.rows.push_back({IID_IZ3SERVICEPROVIDER, "TableServiceProvider"_impl});
    entry.services = services;
    return entry;
}

ImplementationAliases::ImplementationAliases(std::initializer_list<Alias> aliases) {
    // Written as alias, then original, but kept under the original, which is what
    // `InstallImplementation` looks up.
    for (const auto& [alias, of] : aliases) Contributed().aliases.emplace(of, alias);
}

BossTable::BossTable(std::initializer_list<BossEntry> entries) {
    for (const BossEntry& entry : entries) Contributed().entries[entry.id].push_back(entry);
}

// `rowOf_` is declared before `rows_` and so reads `rows.size()` before `rows` is moved from; keep
// that order. Ten rows give 64 buckets, the first power of two from 4 * 10 + 1. No interface may
// occur twice, which `Merge` sees to.
BossClass::BossClass(ClassID base, std::vector<Row> rows, std::vector<ServiceID> services)
    : rowOf_(rows.size(), 4, -1), rows_(std::move(rows)), services_(std::move(services)), base_(base) {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        rowOf_.Add(rows_[row].iid, static_cast<int>(row));
        rowsByID_.push_back(static_cast<int>(row));
    }
    // Sorts indices and leaves the rows alone: interface IDs 9, 4, 7 give 1, 2, 0.
    std::ranges::sort(rowsByID_, {}, [&](int row) { return rows_[row].iid; });
}

bool ClassHasInterface(ClassID classID, VoIID iid) {
    const BossClass* bossClass = ObjectModel::FindClass(classID);
    return bossClass && bossClass->Carries(iid);
}

// A class counts as its own subclass, even one that no table names. The walk stops at `base` or
// runs out at the invalid class, so an invalid `base` gives false.
bool IsSubclass(ClassID classID, ClassID base) {
    while (classID && classID != base) {
        const BossClass* bossClass = ObjectModel::FindClass(classID);
        classID = bossClass ? bossClass->Base() : kInvalidClass;
    }
    return bool(classID);
}

namespace ObjectModel {

const BossClass* FindClass(ClassID id) {
    const Classes* classes = madeClasses.load(std::memory_order_acquire);
    return (classes ? *classes : KnownClasses()).Find(id);
}

std::span<const ClassID> AllClasses() { return KnownClasses().ids; }
std::span<const InstalledImplementation> InstalledImplementations() { return Contributed().installed; }
std::span<const ClassID> InstalledBossFactories() { return Contributed().factories; }

void UninstallPlugIns() {
    for (const auto& installed : Contributed().installed) {
        // Emptied, not erased: rows of the merged classes still point here, and `Carries` takes a
        // nil `create` for not installed.
        Contributed().hooks[installed.id] = {};
        for (const auto& [of, alias] : AliasesOf(installed.id)) Contributed().hooks[alias] = {};
    }
    for (auto& [id, bossClass] : KnownClasses().byID) bossClass.factory = nullptr;
    Contributed().installed.clear();
    Contributed().factories.clear();
}

std::vector<std::string> FindTableFaults() {
    std::vector<std::string> faults = Contributed().faults;
    for (const auto& [id, entries] : Contributed().entries) {
        std::map<VoIID, int> mentions;
        for (const BossEntry& entry : entries) {
            for (const InterfaceRow& row : entry.rows) {
                // Only implementations known by name must exist already; one known by number may
                // come with a plug-in.
                const bool isHosts = row.implementation.Get() & kNamedIDBit;
                if (isHosts && !Contributed().hooks[row.implementation].create) {
                    faults.push_back(Describe(id, row.iid, "no implementation has that name"));
                }
                // Counts over all entries of the class, but not those of its bases. Testing for
                // exactly 2 reports an interface once, even if it is listed three times.
                if (++mentions[row.iid] == 2) faults.push_back(Describe(id, row.iid, "listed twice"));
            }
        }
    }
    return faults;
}

}  // namespace ObjectModel
