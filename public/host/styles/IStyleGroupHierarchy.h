#pragma once

#include "host/database/UIDList.h"
#include "host/styles/StyleIDs.h"
#include "host/values/VoString.h"

class IStyleGroupManager;

/// A node of a workspace's tree of styles: the root group, a style group, or a style, which is a leaf. Children are
/// counted as callers see them; a root group may show children that it does not store. Every UID lies in the node's
/// database.
class IStyleGroupHierarchy : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTYLEGROUPHIERARCHY;

    enum HierarchyType : int32_t { kHierarchyTypeRoot = 1, kHierarchyTypeStyle = 2, kHierarchyTypeStyleGroup = 3 };

    /// Nil, and `kInvalidUID`, outside 0 to `GetChildCount` - 1.
    virtual InterfacePtr<IStyleGroupHierarchy> QueryChild(int32_t n) const = 0;
    virtual UID GetChildUID(int32_t n) const = 0;
    /// -1 for a node that is not a child of this one.
    virtual int32_t GetChildIndex(const IStyleGroupHierarchy* child) const = 0;
    virtual int32_t GetChildCount() const = 0;

    /// Puts a node that has no parent among the children, before the child at `position`; -1 appends.
    virtual void Add(IStyleGroupHierarchy* child, int32_t position) = 0;
    /// Moves a child, or a node of another parent, to `position`, which counts after it has left its place; -1 appends.
    virtual void Move(IStyleGroupHierarchy* child, int32_t position) = 0;
    /// Unlinks a child; the node itself stays.
    virtual void Remove(IStyleGroupHierarchy* child) = 0;

    /// Nil, and `kInvalidUID`, for the root group.
    virtual InterfacePtr<IStyleGroupHierarchy> QueryParent() const = 0;
    virtual UID GetParentUID() const = 0;
    virtual InterfacePtr<IStyleGroupHierarchy> QueryRoot() const = 0;
    virtual UID GetRootUID() const = 0;

    /// Every node below this one, in pre-order, that carries `iid`; appended to `found`, whose database they share.
    virtual void GetDescendents(UIDList& found, VoIID iid) const = 0;
    /// The parent first, then its parent, up to the root group, each that carries `iid`.
    virtual void GetAncestors(UIDList& found, VoIID iid) const = 0;
    /// A child of that name, not translated; `kInvalidUID` when there is none.
    virtual UID FindByName(const VoString& name) const = 0;

    /// Orders the children by name; `sortFlag` is the host's.
    virtual void Sort(int32_t sortFlag) = 0;
    /// Orders the stored children from `first` up to, not including, `last`. An empty range does nothing.
    virtual void SortRange(int32_t first, int32_t last, int32_t sortFlag) = 0;

    /// The names of the enclosing groups, joined by `kStylePathSeparator`; empty at the top. The root adds nothing.
    virtual VoString GetLocation(bool translate) const = 0;
    /// `GetLocation` and the node's own name.
    virtual VoString GetFullPath(bool translate) const = 0;
    /// The node's own name; translated when asked and the name is a key.
    virtual VoString GetName(bool translate) const = 0;
    virtual HierarchyType GetHierarchyType() const = 0;

    /// The directory of the workspace that holds the tree; nil when there is none.
    virtual InterfacePtr<IStyleGroupManager> QueryStyleGroupManager() const = 0;
};
