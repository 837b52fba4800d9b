#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "host/references/IRIDXNotifierHandler.h"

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
