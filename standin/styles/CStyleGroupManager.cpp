/*
 * Keeps the directory of one style tree in a database: its root group, root style and default
 * style, and the ways to find a style by name, path or shortcut. `GetRootHierarchy` makes the root
 * group when it is first needed. Shortcut finds go through an index made at first use;
 * `NodeChanged` usually just notes a node, and the next find files it again through `Refile`. A
 * new root, or a change to a group with children, drops the index whole. These changes also take a
 * new change stamp.
 */
#include "host/styles/CStyleGroupManager.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "host/commands/CmdUtils.h"
#include "host/styles/CStyleGroupHierarchy.h"
#include "host/styles/StyleCmdData.h"
#include "host/values/IVoStream.h"
#include "styles/StylePaths.h"

/// The styles of the tree by shortcut. It follows each style that the change watcher or the tree names, at its next
/// use; a style may stay filed under a shortcut that it has lost, so a find checks what it finds.
struct CStyleGroupManager::ShortcutIndex {
    using Shortcut = uint64_t;

    // The modifiers fill the lowest 16 bits and the key those above: key 65 with modifiers 3 gives
    // 65 * 65536 + 3 = 4259843. The cast to `uint16_t` keeps negative modifiers from setting the
    // key's bits.
    static Shortcut Of(VirtualKey key, int16_t modifiers) {
        return uint64_t{static_cast<uint32_t>(key)} << 16 | static_cast<uint16_t>(modifiers);
    }

    std::unordered_map<Shortcut, std::unordered_set<UID>> byShortcut;
    std::unordered_map<UID, Shortcut> filedUnder;
    std::unordered_set<UID> changed;  ///< Styles whose shortcut or place may have changed since.
    std::size_t nodes = 0;            ///< Of the tree when the index was made.

    // A style must be unfiled first, or it would stay listed under its former shortcut with
    // nothing left to lead `Unfile` there.
    void File(UID style, Shortcut shortcut) {
        byShortcut[shortcut].insert(style);
        filedUnder[style] = shortcut;
    }

    void Unfile(UID style) {
        const auto filed = filedUnder.find(style);
        if (filed == filedUnder.end()) return;
        const auto listed = byShortcut.find(filed->second);
        if (listed != byShortcut.end()) {
            listed->second.erase(style);
            if (listed->second.empty()) byShortcut.erase(listed);
        }
        filedUnder.erase(filed);
    }
};

namespace {

/// Stamps are counted over all directories of the process, so that none gives one that another gave.
uint64_t NextChangeStamp() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

CStyleGroupManager::CStyleGroupManager(IVoUnknown* boss, VoIID managerIID, ClassID rootGroupClass)
    : CVoUnknown(boss), managerIID_(managerIID), rootGroupClass_(rootGroupClass), changeStamp_(NextChangeStamp()) {}

CStyleGroupManager::~CStyleGroupManager() = default;

InterfacePtr<IStyleGroupHierarchy> CStyleGroupManager::GetRootHierarchy() const {
    IDataBase* database = GetDataBase(this);
    if (!database) return nullptr;
    if (rootGroup_ && database->IsValidUID(rootGroup_)) return Query<IStyleGroupHierarchy>(database, rootGroup_);

    // The root group is made here, within one undo sequence, although the method is const. A
    // stored UID that is no longer valid leads here too.
    const CmdUtils::AutoUndoSequencePtr sequence;
    const UID rootGroup = database->NewUID(rootGroupClass_);
    // Nodes read this ID from their root to find their directory; without it, `SetParent` in the
    // hierarchy could not tell the directory of a change.
    if (const auto managerIID = Query<IInterfaceIDData>(database, rootGroup)) managerIID->Set(managerIID_);
    const_cast<CStyleGroupManager*>(this)->SetupRootHierarchyLink(rootGroup);
    return Query<IStyleGroupHierarchy>(database, rootGroup);
}

UID CStyleGroupManager::SetDefaultStyleUID(UID style) {
    const UID old = defaultStyle_;
    Store(defaultStyle_, style);
    return old;
}

UID CStyleGroupManager::FindByName(UID parent, const VoString& name) const {
    const auto node = parent ? Query<IStyleGroupHierarchy>(GetDataBase(this), parent) : GetRootHierarchy();
    return node ? node->FindByName(name) : kInvalidUID;
}

UID CStyleGroupManager::FindByName(const VoString& name, StyleNameMatch* match) const {
    const auto answer = [&](UID found, StyleNameMatch kind) {
        if (match) *match = kind;
        return found;
    };
    InterfacePtr<IStyleGroupHierarchy> parent = GetRootHierarchy();
    const std::vector<VoString> path = SplitStylePath(name);
    if (!parent || path.empty()) return answer(kInvalidUID, StyleNameMatch::kNoMatch);
    // Each name but the last selects a group: a path of three names is walked two levels down, and
    // the last name is looked up there. A group that is not found ends the walk with no match.
    for (std::size_t level = 0; level + 1 < path.size() && parent; ++level) {
        parent = Query<IStyleGroupHierarchy>(GetDataBase(this), parent->FindByName(path[level]));
    }
    const UID found = parent ? parent->FindByName(path.back()) : kInvalidUID;
    if (!found) return answer(kInvalidUID, StyleNameMatch::kNoMatch);
    const auto* group = dynamic_cast<const CStyleGroupHierarchy*>(parent.get());
    // Ambiguity is judged by the last name alone, among the children of one group; the UID given
    // is still that of the first.
    const bool isAmbiguous = group && group->CountChildrenNamed(path.back()) > 1;
    return answer(found, isAmbiguous ? StyleNameMatch::kAmbiguousMatch : StyleNameMatch::kUniqueMatch);
}

bool CStyleGroupManager::IsBasedOn(UID style, UID ancestor) const {
    return IsInBasedOnChain(style, ancestor, [this](UID current) { return GetBasedOnStyleUID(current); });
}

ErrorCode CStyleGroupManager::Move(UID node, UID newParent, int32_t position) {
    IDataBase* database = GetDataBase(this);
    const auto parent = newParent ? Query<IStyleGroupHierarchy>(database, newParent) : GetRootHierarchy();
    const auto moved = Query<IStyleGroupHierarchy>(database, node);
    // The hierarchy's own `Move` refuses a loop without telling its caller, so this check is what
    // turns one into `kFailure`.
    if (!parent || !moved || IsWithin(*parent, node)) return kFailure;
    parent->Move(moved, position);
    return kSuccess;
}

// Unlinks the node from its parent and does not delete it; a node without a parent is left as it
// is.
void CStyleGroupManager::Remove(UID node) {
    const auto removed = Query<IStyleGroupHierarchy>(GetDataBase(this), node);
    if (const auto parent = removed ? removed->QueryParent() : nullptr) parent->Remove(removed);
}

bool CStyleGroupManager::IsHierarchyMember(UID node) const {
    const auto member = Query<IStyleGroupHierarchy>(GetDataBase(this), node);
    // A node taken out of the tree is its own root, or has one outside this tree, so it fails the
    // last test. The root group itself does not count as a member.
    return member && rootGroup_ && node != rootGroup_ && member->GetRootUID() == rootGroup_;
}

UID CStyleGroupManager::FindByShortcut(VirtualKey key, int16_t modifiers, UID except) const {
    if (key == kVirtualNullKey) return kInvalidUID;
    const ShortcutIndex& index = Shortcuts();
    const auto listed = index.byShortcut.find(ShortcutIndex::Of(key, modifiers));
    if (listed == index.byShortcut.end()) return kInvalidUID;
    UID found;
    std::vector<UID> lost;
    for (const UID style : listed->second) {
        if (style == except) continue;
        int16_t actualModifiers = 0;
        if (IsHierarchyMember(style) && GetStyleShortcut(style, actualModifiers) == key &&
            actualModifiers == modifiers) {
            found = style;
            break;
        }
        lost.push_back(style);
    }
    // Done after the loop, because `Refile` erases from the very set that the loop walks and may
    // erase the set itself.
    for (const UID style : lost) Refile(style);
    return found;
}

VirtualKey CStyleGroupManager::GetStyleShortcut(UID, int16_t& modifiers) const {
    modifiers = 0;
    return kVirtualNullKey;
}

void CStyleGroupManager::NodeChanged(UID node) const {
    changeStamp_ = NextChangeStamp();
    if (!shortcuts_) return;
    const auto changed = Query<IStyleGroupHierarchy>(GetDataBase(this), node);
    if (changed && changed->GetHierarchyType() != IStyleGroupHierarchy::kHierarchyTypeStyle &&
        changed->GetChildCount() > 0) {
        // The styles below a group come and go with it, but only the group is named here, so
        // filing that one node again would miss them.
        return ForgetShortcuts();
    }
    // Past one change for each node, making the index again costs no more than filing them again.
    if (shortcuts_->changed.size() > std::max(shortcuts_->nodes, shortcuts_->filedUnder.size())) {
        // With 10 nodes when the index was made and 4 styles filed, 11 noted nodes are kept, and
        // the next call drops the index.
        return ForgetShortcuts();
    }
    shortcuts_->changed.insert(node);
}

void CStyleGroupManager::ForgetShortcuts() const {
    shortcuts_.reset();
    changeStamp_ = NextChangeStamp();
}

void CStyleGroupManager::SetupRootHierarchyLink(UID rootGroup) {
    Store(rootGroup_, rootGroup);
    ForgetShortcuts();  // Another root may hold other styles.
}

const CStyleGroupManager::ShortcutIndex& CStyleGroupManager::Shortcuts() const {
    if (shortcuts_) {
        for (const UID style : std::exchange(shortcuts_->changed, {})) Refile(style);
        return *shortcuts_;
    }
    // Without a root this empty index is kept and finds nothing, until a new root link drops it.
    shortcuts_ = std::make_unique<ShortcutIndex>();
    IDataBase* database = GetDataBase(this);
    // Made from the stored root alone: finding a shortcut must not make a tree.
    if (!database || !rootGroup_ || !database->IsValidUID(rootGroup_)) return *shortcuts_;
    const auto root = Query<IStyleGroupHierarchy>(database, rootGroup_);
    UIDList nodes(database);
    if (root) root->GetDescendents(nodes, IID_ISTYLEGROUPHIERARCHY);
    shortcuts_->nodes = nodes.UIDs().size();
    // Filing passes over a group, and over a child that a group shows but does not store, which hangs from none.
    for (const UID node : nodes.UIDs()) Refile(node);
    return *shortcuts_;
}

void CStyleGroupManager::Refile(UID style) const {
    // Unfiling comes first, so that a style that has left the tree or lost its shortcut drops out.
    // `shortcuts_` must exist by now.
    shortcuts_->Unfile(style);
    if (!IsHierarchyMember(style)) return;
    int16_t modifiers = 0;
    const VirtualKey key = GetStyleShortcut(style, modifiers);
    if (key != kVirtualNullKey) shortcuts_->File(style, ShortcutIndex::Of(key, modifiers));
}

void CStyleGroupManager::ReadWrite(IVoStream& stream) {
    // Reading and writing share this order, so a change to it changes the stored layout.
    stream.XferObject(rootGroup_);
    stream.XferObject(rootStyle_);
    stream.XferReference(defaultStyle_);
    if (stream.IsReading()) ForgetShortcuts();
}
