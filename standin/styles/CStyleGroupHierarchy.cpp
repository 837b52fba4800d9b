#include "host/styles/CStyleGroupHierarchy.h"

#include <algorithm>
#include <ranges>
#include <unordered_map>
#include <utility>

#include "host/document/IDocument.h"
#include "host/styles/CStyleGroupManager.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleCmdData.h"
#include "host/values/IVoStream.h"
#include "styles/StylePaths.h"

/// The children by name and by UID. It holds until the node or one of its stored children changes; the children that
/// a subclass shows but does not store are checked at each use instead.
struct CStyleGroupHierarchy::NameIndex {
    struct Shown {
        int32_t position;
        UID child;
        WideString name;
    };
    std::unordered_map<WideString, std::vector<UID>> byName;  ///< In the order of the children.
    std::unordered_map<UID, int32_t> positions;               ///< Among the stored children.
    std::unordered_map<UID, WideString> filedUnder;           ///< The name under which a stored child is filed.
    std::vector<UID> changed;                                 ///< Stored children whose names may have changed.
    std::vector<Shown> shown;                                 ///< The children that are not stored.
    int32_t count = 0;                                        ///< Of the children that callers see.

    void File(UID child, WideString name) {
        std::vector<UID>& named = byName[name];
        const int32_t position = positions.at(child);
        const auto after = std::ranges::find_if(named, [&](UID other) {
            const auto found = positions.find(other);
            return found != positions.end() && found->second > position;
        });
        named.insert(after, child);
        filedUnder[child] = std::move(name);
    }

    void Unfile(UID child) {
        const auto filed = filedUnder.find(child);
        if (filed == filedUnder.end()) return;
        const auto named = byName.find(filed->second);
        if (named != byName.end()) {
            std::erase(named->second, child);
            if (named->second.empty()) byName.erase(named);
        }
        filedUnder.erase(filed);
    }
};

namespace {

CStyleGroupHierarchy* Node(IStyleGroupHierarchy* node) { return dynamic_cast<CStyleGroupHierarchy*>(node); }

}  // namespace

CStyleGroupHierarchy::CStyleGroupHierarchy(IVoUnknown* boss) : CVoUnknown(boss) {}

CStyleGroupHierarchy::~CStyleGroupHierarchy() = default;

InterfacePtr<IStyleGroupHierarchy> CStyleGroupHierarchy::QueryChild(int32_t n) const {
    const UID child = CStyleGroupHierarchy::GetChildUID(n);
    return child ? Query<IStyleGroupHierarchy>(GetDataBase(this), child) : nullptr;
}

UID CStyleGroupHierarchy::GetChildUID(int32_t n) const {
    return n >= 0 && n < std::ssize(children_) ? children_[n] : kInvalidUID;
}

int32_t CStyleGroupHierarchy::GetChildIndex(const IStyleGroupHierarchy* child) const {
    if (!child) return -1;
    const auto& positions = Index().positions;
    const auto found = positions.find(GetUID(child));
    return found == positions.end() ? -1 : found->second;
}

int32_t CStyleGroupHierarchy::GetChildCount() const { return static_cast<int32_t>(children_.size()); }

void CStyleGroupHierarchy::Add(IStyleGroupHierarchy* child, int32_t position) {
    CStyleGroupHierarchy* node = Node(child);
    if (!Verify(node && !node->parent_, "a child of no other parent")) return;
    // A parent's UID means something only in its own database: across two, a walk to the root could come back round.
    if (!Verify(GetDataBase(child) == GetDataBase(this), "a child of the same database")) return;
    Insert(GetUID(child), position);
    node->SetParent(GetUID(this));
}

void CStyleGroupHierarchy::Move(IStyleGroupHierarchy* child, int32_t position) {
    CStyleGroupHierarchy* node = Node(child);
    if (!Verify(node != nullptr, "child")) return;
    // As for `Add`: a node links only to a parent of its own database.
    if (!Verify(GetDataBase(child) == GetDataBase(this), "a child of the same database")) return;
    // A group moved into itself or below itself would leave the tree as a loop that no walk to the root ends.
    if (!Verify(!IsWithin(*this, GetUID(child)), "a group is not moved into itself")) return;
    const auto parent = Query<IStyleGroupHierarchy>(GetDataBase(this), node->parent_);
    if (CStyleGroupHierarchy* oldParent = Node(parent.get())) oldParent->Unlink(GetUID(child));
    Insert(GetUID(child), position);
    node->SetParent(GetUID(this));
}

void CStyleGroupHierarchy::Remove(IStyleGroupHierarchy* child) {
    CStyleGroupHierarchy* node = Node(child);
    if (!node || node->parent_ != GetUID(this)) return;
    Unlink(GetUID(child));
    node->SetParent(kInvalidUID);
}

InterfacePtr<IStyleGroupHierarchy> CStyleGroupHierarchy::QueryParent() const {
    return parent_ ? Query<IStyleGroupHierarchy>(GetDataBase(this), parent_) : nullptr;
}

UID CStyleGroupHierarchy::GetParentUID() const { return parent_; }

InterfacePtr<IStyleGroupHierarchy> CStyleGroupHierarchy::QueryRoot() const {
    return Query<IStyleGroupHierarchy>(GetDataBase(this), GetRootUID());
}

UID CStyleGroupHierarchy::GetRootUID() const {
    UID root = GetUID(this);
    for (auto parent = QueryParent(); parent; parent = parent->QueryParent()) root = GetUID(parent);
    return root;
}

void CStyleGroupHierarchy::GetDescendents(UIDList& found, VoIID iid) const {
    for (int32_t n = 0, count = GetChildCount(); n < count; ++n) {
        const auto child = QueryChild(n);
        if (!child) continue;
        if (Has(child, iid)) found.Append(GetUID(child));
        child->GetDescendents(found, iid);
    }
}

void CStyleGroupHierarchy::GetAncestors(UIDList& found, VoIID iid) const {
    for (auto parent = QueryParent(); parent; parent = parent->QueryParent()) {
        if (Has(parent, iid)) found.Append(GetUID(parent));
    }
}

UID CStyleGroupHierarchy::FindByName(const VoString& name) const {
    if (name.HasTranslated()) {
        for (int32_t n = 0, count = GetChildCount(); n < count; ++n) {
            const auto child = QueryChild(n);
            if (child && child->GetName(true) == name) return GetUID(child);
        }
        return kInvalidUID;
    }
    const auto& byName = Index().byName;
    const auto found = byName.find(name.Text());
    return found == byName.end() ? kInvalidUID : found->second.front();
}

int32_t CStyleGroupHierarchy::CountChildrenNamed(const VoString& name) const {
    if (name.HasTranslated()) {
        int32_t count = 0;
        for (int32_t n = 0, children = GetChildCount(); n < children; ++n) {
            const auto child = QueryChild(n);
            if (child && child->GetName(true) == name) ++count;
        }
        return count;
    }
    const auto& byName = Index().byName;
    const auto found = byName.find(name.Text());
    return found == byName.end() ? 0 : static_cast<int32_t>(found->second.size());
}

void CStyleGroupHierarchy::Sort(int32_t sortFlag) { SortRange(0, static_cast<int32_t>(children_.size()), sortFlag); }

void CStyleGroupHierarchy::SortRange(int32_t first, int32_t last, int32_t) {
    const int32_t count = static_cast<int32_t>(children_.size());
    first = std::clamp(first, 0, count);
    last = std::clamp(last, first, count);
    std::vector<std::pair<VoString, UID>> named;
    for (int32_t n = first; n < last; ++n) {
        const auto child = Query<IStyleGroupHierarchy>(GetDataBase(this), children_[n]);
        named.emplace_back(child ? child->GetName(false) : VoString(), children_[n]);
    }
    std::ranges::stable_sort(named, {}, [](const auto& entry) { return entry.first.Text(); });
    std::vector<UID> sorted = children_;
    for (int32_t n = first; n < last; ++n) sorted[n] = named[n - first].second;
    Store(children_, sorted);
    ForgetNames();
}

VoString CStyleGroupHierarchy::GetLocation(bool translate) const {
    const auto parent = QueryParent();
    return parent ? parent->GetFullPath(translate) : VoString();
}

VoString CStyleGroupHierarchy::GetFullPath(bool translate) const {
    if (!parent_) return {};  // The root adds nothing.
    return JoinStylePath(GetLocation(translate), GetName(translate));
}

VoString CStyleGroupHierarchy::GetName(bool translate) const {
    VoString name = groupName_;
    if (translate && name.IsTranslatable()) name.Translate();
    return name;
}

InterfacePtr<IStyleGroupManager> CStyleGroupHierarchy::QueryStyleGroupManager() const {
    const auto managerIID = Query<IInterfaceIDData>(QueryRoot());
    if (!managerIID) return nullptr;
    return Query<IStyleGroupManager>(GetWorkspaceRef(GetDataBase(this)), managerIID->Get());
}

void CStyleGroupHierarchy::SetGroupName(const VoString& name) {
    if (groupName_ == name && groupName_.IsTranslatable() == name.IsTranslatable()) return;
    PreDirty();
    groupName_ = name;
    if (const auto parent = QueryParent()) {
        if (const auto* node = Node(parent.get())) node->ForgetNames();
    }
}

void CStyleGroupHierarchy::ReadWrite(IVoStream& stream) {
    stream.XferReference(parent_);
    groupName_.ReadWrite(stream);
    stream.XferObjectList(children_);
    if (stream.IsReading()) ForgetNames();
}

void CStyleGroupHierarchy::ForgetNames() const { index_.reset(); }

void CStyleGroupHierarchy::ChildChanged(UID child) const {
    if (!index_ || !index_->positions.contains(child)) return;
    // Past one change for each child, making the index again costs no more than filing them again.
    if (index_->changed.size() >= index_->positions.size()) return ForgetNames();
    index_->changed.push_back(child);
}

bool CStyleGroupHierarchy::IsIndexCurrent() const {
    if (!index_ || index_->count != GetChildCount()) return false;
    return std::ranges::all_of(index_->shown, [&](const NameIndex::Shown& shown) {
        const auto child = QueryChild(shown.position);
        return child && GetUID(child) == shown.child && child->GetName(false).Text() == shown.name;
    });
}

const CStyleGroupHierarchy::NameIndex& CStyleGroupHierarchy::Index() const {
    // Names live in the children: the change watcher of style trees tells a parent when one of them changes, and the
    // parent files that child again.
    if (IsIndexCurrent()) {
        for (const UID child : std::exchange(index_->changed, {})) {
            const auto node = Query<IStyleGroupHierarchy>(GetDataBase(this), child);
            index_->Unfile(child);
            if (node) index_->File(child, node->GetName(false).Text());
        }
        return *index_;
    }
    index_ = std::make_unique<NameIndex>();
    for (int32_t n = 0; n < std::ssize(children_); ++n) index_->positions.emplace(children_[n], n);
    // By name through the children that callers see, so that a subclass's own children are found too.
    index_->count = GetChildCount();
    for (int32_t n = 0; n < index_->count; ++n) {
        const auto child = QueryChild(n);
        if (!child) continue;
        WideString name = child->GetName(false).Text();
        if (index_->positions.contains(GetUID(child))) {
            index_->filedUnder[GetUID(child)] = name;
        } else {
            index_->shown.push_back({n, GetUID(child), name});
        }
        index_->byName[std::move(name)].push_back(GetUID(child));
    }
    return *index_;
}

void CStyleGroupHierarchy::Insert(UID child, int32_t position) {
    PreDirty();
    const bool atEnd = position < 0 || position > std::ssize(children_);
    children_.insert(atEnd ? children_.end() : children_.begin() + position, child);
    // A child appended after every shown one keeps the index: many styles made one by one, each then looked up by
    // name, would otherwise cost time in the square of their number.
    const bool isLast = atEnd || position == std::ssize(children_) - 1;
    const auto node = isLast && index_ ? Query<IStyleGroupHierarchy>(GetDataBase(this), child) : nullptr;
    if (!node || index_->count + 1 != GetChildCount() ||
        std::ranges::any_of(index_->shown, [&](const auto& shown) { return shown.position >= index_->count; })) {
        return ForgetNames();
    }
    index_->positions.emplace(child, static_cast<int32_t>(children_.size()) - 1);
    index_->File(child, node->GetName(false).Text());
    ++index_->count;
}

void CStyleGroupHierarchy::Unlink(UID child) {
    // From the back: a tree is taken apart last child first, which then costs nothing to find.
    const auto found = std::ranges::find(children_ | std::views::reverse, child);
    if (found == children_.rend()) return;
    PreDirty();
    children_.erase(std::next(found).base());
    ForgetNames();
}

void CStyleGroupHierarchy::SetParent(UID parent) {
    // The directories find styles by shortcut, and a node that goes from one tree to another takes its styles along.
    const auto before = QueryStyleGroupManager();
    Store(parent_, parent);
    const auto after = QueryStyleGroupManager();
    if (before == after) return;
    for (const auto& directory : {before, after}) {
        if (const auto* tree = dynamic_cast<const CStyleGroupManager*>(directory.get()))
            tree->NodeChanged(GetUID(this));
    }
}
