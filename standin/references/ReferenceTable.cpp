#include "references/ReferenceTable.h"

#include <algorithm>
#include <unordered_set>

#include "database/DataBase.h"
#include "structure/Ownership.h"

namespace {

/// Calls `visit(implementation, target)`. An implementation that has not been made refers to nothing, and stays unmade.
template <class Visit>
void ForEachReference(const VoControllingUnknown* object, Visit visit) {
    if (!object) return;
    const auto rows = BossAccess::ClassOf(*object).Rows();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const BossClass::Row& row = rows[index];
        IVoUnknown* implementation = BossAccess::SlotOf(*object, index).implementation;
        if (!implementation || !row.hooks->readWrite || row.storage == Storage::kCache) continue;
        ForEachLink(StoredPart{row, *implementation}, [&](UID target, Link link) {
            if (link == Link::kReferred) visit(row.implementation, target);
        });
    }
}

}  // namespace

ReferenceTable::ReferenceTable(const DataBase& database, ClassFilter isTargetClass)
    : database_(database), isTargetClass_(std::move(isTargetClass)) {
    for (const VoControllingUnknown* object : database.Objects()) MarkUnread(object->GetUID());
}

void ReferenceTable::MarkUnread(UID object) {
    if (object.Get() >= isUnread_.size()) isUnread_.resize(object.Get() + std::size_t{1});
    if (isUnread_[object.Get()]) return;
    isUnread_[object.Get()] = true;
    unread_.push_back(object);
}

std::vector<ReferenceSource> ReferenceTable::GetSources(UID target) {
    ReadUnread();
    const auto listed = sources_.find(target);
    if (listed == sources_.end()) return {};
    std::erase_if(listed->second, [&](const ReferenceSource& source) { return !StillRefers(source, target); });
    if (!listed->second.empty()) return listed->second;
    sources_.erase(listed);
    return {};
}

void ReferenceTable::ReadUnread() {
    std::unordered_set<UID> grown;
    for (const UID object : std::exchange(unread_, {})) {
        isUnread_[object.Get()] = false;
        ForEachReference(database_.FindBoss(object), [&](ImplementationID implementation, UID target) {
            // A dead target has no class to judge it by, and undo may bring it back.
            if (database_.IsValidUID(target) && !isTargetClass_(database_.GetClass(target))) return;
            sources_[target].push_back({object, implementation});
            grown.insert(target);
        });
    }
    for (const UID target : grown) {
        std::vector<ReferenceSource>& sources = sources_[target];
        std::ranges::sort(sources);
        sources.erase(std::ranges::unique(sources).begin(), sources.end());
    }
}

bool ReferenceTable::StillRefers(const ReferenceSource& source, UID target) const {
    bool refers = false;
    ForEachReference(database_.FindBoss(source.object), [&](ImplementationID implementation, UID referred) {
        refers = refers || (implementation == source.implementation && referred == target);
    });
    return refers;
}
