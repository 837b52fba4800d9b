#include "host/styles/CStyleGroupHierarchy.h"

#include <algorithm>
#include <unordered_map>

#include "database/DataBase.h"
#include "host/document/IDocument.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleCmdData.h"
#include "host/values/IVoStream.h"
#include "styles/StylePaths.h"

/// The children by name and by UID, derived from the database as it stood at one edit count.
struct CStyleGroupHierarchy::NameIndex {
    uint64_t editCount = 0;
    std::unordered_map<WideString, std::vector<UID>> byName;  ///< In the order of the children.
    std::unordered_map<UID, int32_t> positions;               ///< Among the stored children.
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
    Insert(GetUID(child), position);
    node->SetParent(GetUID(this));
}

void CStyleGroupHierarchy::Move(IStyleGroupHierarchy* child, int32_t position) {
    CStyleGroupHierarchy* node = Node(child);
    if (!Verify(node != nullptr, "child")) return;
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
}

void CStyleGroupHierarchy::ReadWrite(IVoStream& stream) {
    stream.XferReference(parent_);
    groupName_.ReadWrite(stream);
    stream.XferList(children_, sizeof(UID), [&](UID& child) { stream.XferObject(child); });
}

const CStyleGroupHierarchy::NameIndex& CStyleGroupHierarchy::Index() const {
    IDataBase* database = GetDataBase(this);
    const uint64_t editCount = database ? DataBase::Of(*database).GetEditCount() : 0;
    if (index_ && index_->editCount == editCount) return *index_;
    // Names live in the children, which the host does not see change: an edit anywhere rebuilds the index.
    index_ = std::make_unique<NameIndex>();
    index_->editCount = editCount;
    for (int32_t n = 0; n < std::ssize(children_); ++n) index_->positions.emplace(children_[n], n);
    // By name through the children that callers see, so that a subclass's own children are found too.
    for (int32_t n = 0, count = GetChildCount(); n < count; ++n) {
        if (const auto child = QueryChild(n)) index_->byName[child->GetName(false).Text()].push_back(GetUID(child));
    }
    return *index_;
}

void CStyleGroupHierarchy::Insert(UID child, int32_t position) {
    PreDirty();
    const bool atEnd = position < 0 || position > std::ssize(children_);
    children_.insert(atEnd ? children_.end() : children_.begin() + position, child);
}

void CStyleGroupHierarchy::Unlink(UID child) {
    const auto found = std::ranges::find(children_, child);
    if (found == children_.end()) return;
    PreDirty();
    children_.erase(found);
}

void CStyleGroupHierarchy::SetParent(UID parent) { Store(parent_, parent); }
