#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "host/references/IRIDXNotifierHandler.h"

class DataBase;

/// The references within one database. A change costs one flag: objects are read when somebody asks. Nothing leads
/// back from a source to its targets, so a reference that has gone stays listed until its target is asked for.
class ReferenceTable {
public:
    using ClassFilter = std::function<bool(ClassID)>;

    /// Every object starts out unread.
    ReferenceTable(const DataBase& database, ClassFilter isTargetClass);

    void MarkUnread(UID object);
    std::vector<ReferenceSource> GetSources(UID target);

private:
    void ReadUnread();
    bool StillRefers(const ReferenceSource& source, UID target) const;

    const DataBase& database_;
    ClassFilter isTargetClass_;
    std::vector<UID> unread_;
    std::vector<bool> isUnread_;
    std::unordered_map<UID, std::vector<ReferenceSource>> sources_;
};
