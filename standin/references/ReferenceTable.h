#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "host/references/IRIDXNotifierHandler.h"

/// The references within one database. A change costs one flag: changed objects are read when somebody asks. Nothing
/// leads back from a source to its targets, so a reference that has gone stays listed until its target is asked for.
class ReferenceTable {
public:
    using ClassFilter = std::function<bool(ClassID)>;

    ReferenceTable(const IDataBase& database, ClassFilter isTargetClass)
        : database_(database), isTargetClass_(std::move(isTargetClass)) {}

    /// Passes over a target of a class that the filter refuses.
    void Add(const ReferenceSource& source, UID target);
    void MarkUnread(UID object);

    std::vector<ReferenceSource> GetSources(UID target);

private:
    struct Sources {
        std::vector<ReferenceSource> all;
        std::size_t ordered = 0;  ///< So many at the front are ascending, and each there once.

        void Order();
    };

    void ReadUnread();
    bool StillRefers(const ReferenceSource& source, UID target) const;

    const IDataBase& database_;
    ClassFilter isTargetClass_;
    std::vector<UID> unread_;
    std::vector<bool> isUnread_;
    std::unordered_map<UID, Sources> sources_;
};
