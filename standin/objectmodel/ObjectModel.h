#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/objectmodel/IObjectModelRegistry.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/IDTable.h"

/// A boss class with everything that the tables say of it, and a table from interface to row.
class BossClass {
public:
    struct Row : InterfaceRow {
        const ImplementationHooks* hooks;  ///< All nil while the implementation is not installed.
    };

    BossClass(ClassID base, std::vector<Row> rows, std::vector<ServiceID> services);

    /// The index of an interface's row, or -1.
    int FindRow(VoIID iid) const { return rowOf_.Find(iid); }

    /// Whether the class has the interface, and its implementation is installed.
    bool Carries(VoIID iid) const {
        const int row = FindRow(iid);
        return row >= 0 && rows_[row].hooks->create;
    }

    /// The most asked-for interfaces first, then in the order of their interface IDs.
    std::span<const Row> Rows() const { return rows_; }
    /// The indices of `Rows()` in the order of their interface IDs, which is the order of a boss's stored records.
    std::span<const int> RowsByID() const { return rowsByID_; }
    std::span<const ServiceID> Services() const { return services_; }
    ClassID Base() const { return base_; }

    BossFactory factory = nullptr;

private:
    IDTable<VoIID, int> rowOf_;
    std::vector<Row> rows_;
    std::vector<int> rowsByID_;
    std::vector<ServiceID> services_;
    ClassID base_;
};

/// The classes and implementations of the process.
namespace ObjectModel {

/// Nil for a class that no table names.
const BossClass* FindClass(ClassID id);

/// In ascending order.
std::span<const ClassID> AllClasses();

struct InstalledImplementation {
    ImplementationID id;
    ImplementationHooks hooks;
};

/// What plug-ins have handed in, in the order in which it came.
std::span<const InstalledImplementation> InstalledImplementations();
std::span<const ClassID> InstalledBossFactories();
void UninstallPlugIns();

/// Rows that name an implementation of the stand-in that does not exist, and the like. Empty when all is well.
std::vector<std::string> FindTableFaults();

int LiveBossCount();

}  // namespace ObjectModel

/// A boss has a slot for every interface of its class, and most are never made, so each is one word. When a slot was
/// last snapshotted the undo history keeps apart.
struct VoControllingUnknown::Slot {
    IVoUnknown* Implementation() const { return std::bit_cast<IVoUnknown*>(bits_ & ~kClosed); }
    void SetImplementation(IVoUnknown* implementation) {
        bits_ = std::bit_cast<uintptr_t>(implementation) | (bits_ & kClosed);
    }

    /// No implementation may be made now: one is under way, or the boss is dying.
    bool IsClosed() const { return bits_ & kClosed; }
    void SetClosed(bool closed) { bits_ = (bits_ & ~kClosed) | (closed ? kClosed : 0); }

private:
    static constexpr uintptr_t kClosed = 1;  ///< An implementation holds pointers, so its lowest address bit is free.
    uintptr_t bits_ = 0;
};

/// Asks memory for the line that holds `address`, ahead of its use. The optimiser drops a plain prefetch that it
/// judges useless, so this one is an instruction where there is one.
inline void PrefetchLine(const void* address) {
    if (!address) return;
#if defined(__x86_64__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
#else
    __builtin_prefetch(address);
#endif
}

/// The side of a boss that only the database and the undo history see.
class BossAccess {
public:
    static const BossClass& ClassOf(const VoControllingUnknown& boss) { return *boss.class_; }
    /// A boss of `bossClass` whose slots lie behind it, in the same allocation.
    static VoControllingUnknown* Make(ClassID classID, const BossClass& bossClass);

    static VoControllingUnknown::Slot& SlotOf(const VoControllingUnknown& boss, std::size_t row) {
        return boss.slots_[row];
    }
    static uint64_t& BirthEpoch(VoControllingUnknown& boss) { return boss.birthEpoch_; }
    static OpenModelChange*& OpenChanges(VoControllingUnknown& boss) { return boss.openChanges_; }

    static void Place(VoControllingUnknown& boss, IDataBase* database, UID uid) {
        boss.database_ = database;
        boss.uid_ = uid;
    }

    /// The row that an implementation was made for; none while its constructor runs. The row `likely` is tried first.
    static std::optional<std::size_t> RowOf(const IVoUnknown& implementation, std::size_t likely = 0);

    static void PrefetchSlot(const VoControllingUnknown& boss, VoIID iid) {
        if (const int row = boss.class_->FindRow(iid); row >= 0) PrefetchLine(&boss.slots_[row]);
    }
    static void PrefetchImplementation(const VoControllingUnknown& boss, VoIID iid) {
        if (const int row = boss.class_->FindRow(iid); row >= 0) PrefetchLine(boss.slots_[row].Implementation());
    }
};

/// For a loop over many objects that lie all over memory, where waiting for each in turn would be most of the time.
/// At the turn `index` of `count` it asks memory for the bosses some turns ahead, then for where those a little
/// nearer keep `iids`, and then for the implementations of the nearest: each needs the one before in cache.
/// `bossAt(index)` gives a boss or nil.
/// Asking for the bosses takes `3 * kPrefetchTurns`: a loop that first has to ask for what leads to each boss asks
/// for it sooner than that.
inline constexpr std::size_t kPrefetchTurns = 8;

template <class BossAt>
void PrefetchAhead(std::size_t index, std::size_t count, std::span<const VoIID> iids, BossAt bossAt) {
    const auto ahead = [&](std::size_t turns) -> const VoControllingUnknown* {
        return index + turns * kPrefetchTurns < count ? bossAt(index + turns * kPrefetchTurns) : nullptr;
    };
    PrefetchLine(ahead(3));
    if (const VoControllingUnknown* boss = ahead(2)) {
        for (const VoIID iid : iids) BossAccess::PrefetchSlot(*boss, iid);
    }
    if (const VoControllingUnknown* boss = ahead(1)) {
        for (const VoIID iid : iids) BossAccess::PrefetchImplementation(*boss, iid);
    }
}
