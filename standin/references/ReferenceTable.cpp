#include "references/ReferenceTable.h"

#include <algorithm>
#include <span>

#include "objectmodel/ObjectModel.h"
#include "structure/Ownership.h"

namespace {

/// Calls `visit(StoredPart)` for the parts that `isWanted(row)` picks. An implementation that has not been made refers
/// to nothing, and stays unmade. The rows are judged before the object's slots are read, which may lie far in memory.
template <class Visit, class IsWanted>
void ForEachMadePart(const VoControllingUnknown* object, Visit visit, IsWanted isWanted) {
    if (!object) return;
    const auto rows = BossAccess::ClassOf(*object).Rows();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const BossClass::Row& row = rows[index];
        if (!row.hooks->readWrite || row.storage == Storage::kCache || !isWanted(row)) continue;
        if (IVoUnknown* implementation = BossAccess::SlotOf(*object, index).Implementation()) {
            visit(StoredPart{row, *implementation});
        }
    }
}

template <class Visit>
void ForEachMadePart(const VoControllingUnknown* object, Visit visit) {
    ForEachMadePart(object, visit, [](const BossClass::Row&) { return true; });
}

/// Whether the part is one that the index reads: stored, and made for a row that `changed` names, or any when nil.
bool IsReadPart(const BossClass::Row& row, VoIID changed) {
    return row.hooks->readWrite && row.storage != Storage::kCache && (!changed || row.iid == changed);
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
    unread_.push_back({object, VoIID()});
}

void ReferenceTable::MarkPartUnread(UID object, VoIID part) {
    if (object.Get() < isUnread_.size() && isUnread_[object.Get()]) return;
    // A change of many objects changes each one's few parts in turn.
    if (!unread_.empty() && unread_.back() == Unread{object, part}) return;
    unread_.push_back({object, part});
    if (unread_.size() >= compactAt_) Compact();
}

void ReferenceTable::Compact() {
    // A change of many objects lists them in their order, so the list is a few ascending runs, which are merged.
    std::vector<std::size_t> runs{0};
    for (std::size_t at = 1; at < unread_.size(); ++at) {
        if (unread_[at] < unread_[at - 1]) runs.push_back(at);
    }
    runs.push_back(unread_.size());
    while (runs.size() > 2) {
        std::vector<std::size_t> merged{0};
        for (std::size_t run = 2; run < runs.size(); run += 2) {
            const auto begin = unread_.begin();
            std::inplace_merge(begin + static_cast<std::ptrdiff_t>(runs[run - 2]),
                               begin + static_cast<std::ptrdiff_t>(runs[run - 1]),
                               begin + static_cast<std::ptrdiff_t>(runs[run]));
            merged.push_back(runs[run]);
        }
        if (runs.size() % 2 == 0) merged.push_back(runs.back());
        runs = std::move(merged);
    }
    unread_.erase(std::ranges::unique(unread_).begin(), unread_.end());
    std::erase_if(unread_, [&](const Unread& entry) {
        return entry.part && entry.object.Get() < isUnread_.size() && isUnread_[entry.object.Get()];
    });
    compactAt_ = std::max(kFirstCompaction, 2 * unread_.size());
}

std::vector<ReferenceSource> ReferenceTable::GetSources(UID target) {
    ReadUnread();
    const auto listed = sources_.find(target);
    if (listed == sources_.end()) return {};
    Sources& sources = listed->second;
    sources.Order();
    std::size_t index = 0;
    auto readAhead = SourcesReadAhead(database_);
    sources.ordered -= std::erase_if(sources.all, [&](const ReferenceSource& source) {
        // A style's many users lie all over memory.
        readAhead.At(index++, sources.all.size(),
                     [&](std::size_t at) { return std::pair(sources.all[at].object, sources.all[at].implementation); });
        return !StillRefers(source, target);
    });
    if (!sources.all.empty()) return sources.all;
    sources_.erase(listed);
    return {};
}

void ReferenceTable::ReadUnread() {
    // In the order of the objects, each part once.
    if (unread_.size() > 1) Compact();
    compactAt_ = kFirstCompaction;
    const std::vector<Unread> unread = std::exchange(unread_, {});
    PartsReadAhead<VoIID> readAhead(database_, &IsReadPart);
    for (std::size_t index = 0; index < unread.size(); ++index) {
        // New objects lie all over memory, and a whole one has many parts to read.
        readAhead.At(index, unread.size(),
                     [&](std::size_t at) { return std::pair(unread[at].object, unread[at].part); });
        const auto& [object, changed] = unread[index];
        if (!changed) isUnread_[object.Get()] = false;
        ForEachMadePart(
            database_.FindBoss(object),
            [&](const StoredPart& part) {
                // Past the lists of owned objects: a tree's long lists of children would be read again after each
                // change.
                ForEachReference(part, [&, object = object](UID target) {
                    Add({object, part.row.implementation}, target);
                });
            },
            [&, changed = changed](const BossClass::Row& row) { return !changed || row.iid == changed; });
    }
}

bool ReferenceTable::StillRefers(const ReferenceSource& source, UID target) const {
    bool refers = false;
    ForEachMadePart(
        database_.FindBoss(source.object),
        [&](const StoredPart& part) { ForEachReference(part, [&](UID linked) { refers |= linked == target; }); },
        [&](const BossClass::Row& row) { return row.implementation == source.implementation; });
    return refers;
}
