#pragma once

#include <deque>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "host/references/IRIDXNotifierHandler.h"
#include "objectmodel/ObjectModel.h"

/// Reads ahead for a loop over objects that lie all over memory, as `PrefetchAhead` does, for loops that read parts
/// picked by a key: a source's referring implementation, or a changed interface. At the turn `index` of `count` it asks
/// for the bosses some turns ahead, then for the slots of the picked parts of those a little nearer, then for the parts
/// of the nearest. `objectAt(index)` gives the UID and the key. The rows that a class picks for a key are found once.
template <class Key>
class PartsReadAhead {
public:
    using Picks = bool (*)(const BossClass::Row& row, Key key);

    PartsReadAhead(const IDataBase& database, Picks picks) : database_(database), picks_(picks) {}

    template <class ObjectAt>
    void At(std::size_t index, std::size_t count, ObjectAt objectAt) {
        const auto ahead = [&](std::size_t turns, auto visit) {
            const std::size_t at = index + turns * kPrefetchTurns;
            if (at >= count) return;
            const auto [uid, key] = objectAt(at);
            if (const VoControllingUnknown* boss = database_.FindBoss(uid)) visit(*boss, key);
        };
        ahead(3, [](const VoControllingUnknown& boss, Key) { PrefetchLine(&boss); });
        ahead(2, [&](const VoControllingUnknown& boss, Key key) {
            for (const int row : RowsOf(boss, key)) PrefetchLine(&BossAccess::SlotOf(boss, row));
        });
        ahead(1, [&](const VoControllingUnknown& boss, Key key) {
            for (const int row : RowsOf(boss, key)) PrefetchLine(BossAccess::SlotOf(boss, row).Implementation());
        });
    }

private:
    struct Picked {
        const BossClass* bossClass;
        Key key;
        std::vector<int> rows;
    };

    const std::vector<int>& RowsOf(const VoControllingUnknown& boss, Key key) {
        const BossClass* bossClass = &BossAccess::ClassOf(boss);
        for (const Picked& picked : picked_) {
            if (picked.bossClass == bossClass && picked.key == key) return picked.rows;
        }
        Picked& picked = picked_.emplace_back(Picked{bossClass, key, {}});
        const auto rows = bossClass->Rows();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (picks_(rows[row], key)) picked.rows.push_back(static_cast<int>(row));
        }
        return picked.rows;
    }

    const IDataBase& database_;
    Picks picks_;
    std::deque<Picked> picked_;  ///< Few: the classes and keys of one loop.
};

/// Reads ahead for a loop over the sources of references, for their referring parts.
inline PartsReadAhead<ImplementationID> SourcesReadAhead(const IDataBase& database) {
    return {database, [](const BossClass::Row& row, ImplementationID implementation) {
                return row.implementation == implementation;
            }};
}

/// The references within one database. A change costs one entry: changed parts of objects are read when somebody asks.
/// Nothing leads back from a source to its targets, so a reference that has gone stays listed until its target is asked
/// for.
class ReferenceTable {
public:
    using ClassFilter = std::function<bool(ClassID)>;

    ReferenceTable(const IDataBase& database, ClassFilter isTargetClass)
        : database_(database), isTargetClass_(std::move(isTargetClass)) {}

    /// Passes over a target of a class that the filter refuses.
    void Add(const ReferenceSource& source, UID target);
    /// Every part of the object is to be read again.
    void MarkUnread(UID object);
    /// The part that carries `part` is to be read again.
    void MarkPartUnread(UID object, VoIID part);

    std::vector<ReferenceSource> GetSources(UID target);

private:
    struct Sources {
        std::vector<ReferenceSource> all;
        std::size_t ordered = 0;  ///< So many at the front are ascending, and each there once.

        void Order();
    };

    /// No part stands for every part.
    struct Unread {
        UID object;
        VoIID part;

        auto operator<=>(const Unread&) const = default;
    };
    static constexpr std::size_t kFirstCompaction = 1024;

    void ReadUnread();
    /// Lists each part once, and no part of an object whose every part is listed.
    void Compact();
    bool StillRefers(const ReferenceSource& source, UID target) const;

    const IDataBase& database_;
    ClassFilter isTargetClass_;
    std::vector<Unread> unread_;
    std::vector<bool> isUnread_;  ///< By UID: every part of the object is listed.
    std::size_t compactAt_ = kFirstCompaction;
    std::unordered_map<UID, Sources> sources_;
};
