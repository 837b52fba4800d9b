#include "references/ReferenceTable.h"

#include <algorithm>

#include "structure/Ownership.h"

namespace {

/// Calls `visit(StoredPart)`. An implementation that has not been made refers to nothing, and stays unmade.
template <class Visit>
void ForEachMadePart(const VoControllingUnknown* object, Visit visit) {
    if (!object) return;
    const auto rows = BossAccess::ClassOf(*object).Rows();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const BossClass::Row& row = rows[index];
        IVoUnknown* implementation = BossAccess::SlotOf(*object, index).implementation;
        if (implementation && row.hooks->readWrite && row.storage != Storage::kCache) {
            visit(StoredPart{row, *implementation});
        }
    }
}

}  // namespace

void ReferenceTable::Sources::Order() {
    if (ordered == all.size()) return;
    const auto added = all.begin() + static_cast<std::ptrdiff_t>(ordered);
    std::sort(added, all.end());
    std::ranges::inplace_merge(all, added);
    all.erase(std::ranges::unique(all).begin(), all.end());
    ordered = all.size();
}

void ReferenceTable::Add(const ReferenceSource& source, UID target) {
    // A dead target has no class to judge it by, and undo may bring it back.
    if (const ClassID classID = database_.GetClass(target); classID && !isTargetClass_(classID)) return;
    Sources& sources = sources_[target];
    // Whenever the list has doubled, so that repeats do not pile up under a target that nobody asks for.
    if (sources.all.size() > 2 * sources.ordered) sources.Order();
    sources.all.push_back(source);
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
    Sources& sources = listed->second;
    sources.Order();
    sources.ordered -= std::erase_if(sources.all, [&](const auto& source) { return !StillRefers(source, target); });
    if (!sources.all.empty()) return sources.all;
    sources_.erase(listed);
    return {};
}

void ReferenceTable::ReadUnread() {
    for (const UID object : std::exchange(unread_, {})) {
        isUnread_[object.Get()] = false;
        ForEachMadePart(database_.FindBoss(object), [&](const StoredPart& part) {
            // Past the lists of owned objects: a tree's long lists of children would be read again after each change.
            ForEachReference(part, [&](UID target) { Add({object, part.row.implementation}, target); });
        });
    }
}

bool ReferenceTable::StillRefers(const ReferenceSource& source, UID target) const {
    bool refers = false;
    ForEachMadePart(database_.FindBoss(source.object), [&](const StoredPart& part) {
        if (part.row.implementation != source.implementation) return;
        ForEachReference(part, [&](UID linked) { refers |= linked == target; });
    });
    return refers;
}
