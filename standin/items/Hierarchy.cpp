/*
 * Keeps the tree of page items as UIDs: one parent and an ordered list of children per node, with
 * other nodes looked up in the same database when needed. Add, Remove and MoveChild check their
 * arguments, announce the change, check again and then meet in Rearrange, which records the edits
 * and calls Shift. Undo and redo call Shift directly. Shift also keeps the optional bounds list at
 * the same indexes as the children, so the list of children must not be edited past it.
 */
#include <utility>

#include "database/UndoHistory.h"
#include "host/document/DocumentIDs.h"
#include "host/items/IHierarchy.h"
#include "host/items/IPageItemCache.h"
#include "host/values/ChunkedList.h"
#include "host/values/IVoStream.h"
#include "listeners/HierarchyChange.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/hierarchy/IPageItemBoundsList.h"

namespace {

/// The index of what is not a child.
constexpr int32_t kOutside = -1;

/// The only implementation of `IHierarchy`. It owns its children and refers to its parent.
class Hierarchy final : public CVoUnknown<IHierarchy> {
public:
    using CVoUnknown::CVoUnknown;

    UID GetParentUID() const override { return parent_; }

    UID GetRootUID() const override {
        const Hierarchy* root = this;
        while (const Hierarchy* parent = root->Parent()) root = parent;
        return GetUID(root);
    }

    UID FindNearest(VoIID iid) const override {
        // The search starts at the node itself, so an item that has the interface is its own
        // nearest.
        const Hierarchy* node = this;
        while (node && !Has(node, iid)) node = node->Parent();
        return GetUID(node);
    }

    UID GetSpreadUID() const override { return FindNearest(IID_ISPREAD); }
    UID GetLayerUID() const override { return FindNearest(IID_ISPREADLAYER); }

    int32_t GetChildCount() const override { return children_.Size(); }
    UID GetChildUID(int32_t index) const override { return children_.HasIndex(index) ? children_[index] : kInvalidUID; }

    int32_t GetChildIndex(const IHierarchy* child) const override {
        // A UID means something only within its database, so an equal number from another one must
        // not match.
        return GetDataBase(child) == GetDataBase(this) ? children_.IndexOf(GetUID(child)) : kOutside;
    }

    UIDList GetChildren() const override {
        UIDList children(GetDataBase(this));
        children.UIDs().reserve(children_.Size());
        for (const UID child : children_.Elements()) children.Append(child);
        return children;
    }

    UIDList GetDescendents(VoIID iid, bool includeSelf) const override {
        // Parents first and front to back needs no recursion, and is the wanted order reversed.
        UIDList found(GetDataBase(this));
        // If R has children A and B, and A has child C, the stack yields R, B, A, C. Reversed,
        // that is C, A, B, R: children before their parent, and siblings in their stored order.
        std::vector<const Hierarchy*> pending{this};
        while (!pending.empty()) {
            const Hierarchy* node = pending.back();
            pending.pop_back();
            if (Has(node, iid) && (includeSelf || node != this)) found.Append(GetUID(node));
            for (const UID uid : node->children_.Elements()) {
                if (const Hierarchy* child = Find(uid)) pending.push_back(child);
            }
        }
        std::ranges::reverse(found.UIDs());
        return found;
    }

    // The listeners that hear of a change beforehand may alter the hierarchy, so each of these three checks twice.

    ErrorCode Add(IHierarchy* child, int32_t position) override {
        if (!CanAdopt(child, position)) return kFailure;
        const HierarchyChange change(HierarchyChange::Kind::kAdd, *this, *child);
        if (!CanAdopt(child, position)) return kFailure;
        // The end is worked out only now, because a listener may have changed the number of
        // children.
        return Rearrange(*child, kOutside, position == kAtTheEnd ? children_.Size() : position);
    }

    ErrorCode Remove(IHierarchy* child) override {
        if (!IsParentOf(child)) return kFailure;
        const HierarchyChange change(HierarchyChange::Kind::kRemove, *this, *child);
        // The index is looked up after the announcement, as a listener may have moved or removed
        // the child.
        const int32_t index = GetChildIndex(child);
        return index == kOutside ? kFailure : Rearrange(*child, index, kOutside);
    }

    ErrorCode MoveChild(IHierarchy* child, int32_t position) override {
        // A move does not lengthen the list, so the end is the last existing index, not one past
        // it as in Add.
        if (position == kAtTheEnd) position = children_.Size() - 1;
        if (!IsParentOf(child) || !children_.HasIndex(position)) return kFailure;
        // A child that is already in place causes no announcement and no undo step.
        if (children_[position] == GetUID(child)) return kSuccess;
        const HierarchyChange change(HierarchyChange::Kind::kMove, *this, *child);
        const int32_t index = GetChildIndex(child);
        return index == kOutside || !children_.HasIndex(position) ? kFailure : Rearrange(*child, index, position);
    }

    void ReadWrite(IVoStream& stream) {
        // The parent is transferred as a reference and the children as objects, which follows the
        // ownership.
        stream.XferReference(parent_);
        std::vector<UID> children = std::move(GetChildren().UIDs());
        stream.XferList(children, sizeof(UID), [&](UID& child) { stream.XferObject(child); });
        // The rest is for reading, which replaces the list directly, without edits or
        // announcements.
        if (stream.IsWriting()) return;
        children_.Clear();
        for (const UID child : children) children_.Append(child);
    }

private:
    /// A child goes from one index to another, either of which may be outside.
    struct ChildEdit final : Edit {
        ChildEdit(Hierarchy& parent, UID child, int32_t from, int32_t to)
            : parent(parent), child(child), from(from), to(to) {}
        // An addition at 2 is recorded as going from -1 to 2; undoing it shifts the child from 2
        // to -1, which is a removal.
        void Undo() override { parent.Shift(child, to, from); }
        void Redo() override { parent.Shift(child, from, to); }

        Hierarchy& parent;
        UID child;
        int32_t from;
        int32_t to;
    };

    // Holds whichever parent is not current. Undo swaps the two, so a second swap is the redo.
    struct ParentEdit final : Edit {
        explicit ParentEdit(Hierarchy& child) : child(child), other(child.parent_) {}
        void Undo() override { std::swap(child.parent_, other); }
        void Redo() override { Undo(); }

        Hierarchy& child;
        UID other;
    };

    Hierarchy* Find(UID uid) const {
        VoControllingUnknown* boss = UIDRef{GetDataBase(this), uid}.FindBoss();
        // The cast is valid only as long as no other class implements IHierarchy.
        return boss ? static_cast<Hierarchy*>(boss->Find(IID_IHIERARCHY)) : nullptr;
    }

    Hierarchy* Parent() const { return parent_ ? Find(parent_) : nullptr; }

    bool IsParentOf(const IHierarchy* child) const { return GetChildIndex(child) != kOutside; }

    bool CanAdopt(const IHierarchy* child, int32_t position) const {
        // A position equal to the number of children is allowed, and appends.
        if (position < kAtTheEnd || position > children_.Size()) return false;
        // The child must be the very object that this database finds under its UID, and must have
        // no parent yet.
        const bool isLivingRoot = child && Find(GetUID(child)) == child && !child->GetParentUID();
        // Since the child is a root, the one way to close a circle is to adopt the root of this
        // node's own tree.
        return isLivingRoot && GetUID(child) != GetRootUID();
    }

    /// Every addition, removal and restacking is this one call; undo and redo do not pass through it.
    ErrorCode Rearrange(IHierarchy& child, int32_t from, int32_t to) {
        if (from == kOutside) static_cast<Hierarchy&>(child).SetParent(GetUID(this));
        if (to == kOutside) static_cast<Hierarchy&>(child).SetParent(kInvalidUID);
        // The edit keeps the same indexes that Shift is given below, so that undo can reverse them
        // exactly.
        RecordEdit(this, std::make_unique<ChildEdit>(*this, GetUID(&child), from, to));
        Shift(GetUID(&child), from, to);
        InvalidateCachesOf(this);
        return kSuccess;
    }

    void SetParent(UID parent) {
        // The edit copies the old parent when it is made, so it must come before the assignment.
        RecordEdit(this, std::make_unique<ParentEdit>(*this));
        parent_ = parent;
    }

    void Shift(UID child, int32_t from, int32_t to) {
        // Erasing comes first, so the target index counts without the child. Moving A from 0 to 2
        // in A, B, C leaves B, C, and inserting at 2 gives B, C, A.
        if (from != kOutside) children_.Erase(from);
        if (to != kOutside) children_.Insert(to, child);

        auto* boundsList = Sibling<IPageItemBoundsList>();
        if (!boundsList) return;
        if (from == kOutside) {
            boundsList->Insert(to);
        } else if (to == kOutside) {
            boundsList->Remove(from);
        } else {
            boundsList->Move(from, to);
        }
    }

    UID parent_;
    ChunkedList<UID, true> children_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(Hierarchy);
