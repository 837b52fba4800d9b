#pragma once

#include "host/database/UIDList.h"
#include "host/items/ItemIDs.h"
#include "host/values/ErrorCode.h"

/// An object's place in the tree of spreads, spread layers and items. Children are in stacking order: index 0 is the
/// back. No operation on one child walks the list of all.
class IHierarchy : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IHIERARCHY;

    /// The position in front of every child.
    static constexpr int32_t kAtTheEnd = -1;

    /// None for a root.
    virtual UID GetParentUID() const = 0;
    InterfacePtr<IHierarchy> QueryParent() const { return Query<IHierarchy>(GetDataBase(this), GetParentUID()); }

    /// The object itself when it has no parent.
    virtual UID GetRootUID() const = 0;
    InterfacePtr<IHierarchy> QueryRoot() const { return Query<IHierarchy>(GetDataBase(this), GetRootUID()); }

    /// The nearest of the object and its ancestors that carries `iid`, or none.
    virtual UID FindNearest(VoIID iid) const = 0;

    template <class I>
    InterfacePtr<I> QueryNearest(VoIID iid = I::kIID) const {
        return Query<I>(GetDataBase(this), FindNearest(iid), iid);
    }

    /// The spread and the spread layer that the object is, or lies on; none when there is no such ancestor.
    virtual UID GetSpreadUID() const = 0;
    virtual UID GetLayerUID() const = 0;

    virtual int32_t GetChildCount() const = 0;

    /// None outside the list.
    virtual UID GetChildUID(int32_t index) const = 0;
    InterfacePtr<IHierarchy> QueryChild(int32_t index) const {
        return Query<IHierarchy>(GetDataBase(this), GetChildUID(index));
    }

    /// -1 for nil and for what is no child of this object.
    virtual int32_t GetChildIndex(const IHierarchy* child) const = 0;

    /// A copy of the list.
    virtual UIDList GetChildren() const = 0;

    /// Everything in this subtree that carries `iid`: siblings from back to front, and each object after its own
    /// descendants, so that this one comes last.
    virtual UIDList GetDescendents(VoIID iid = kIID, bool includeSelf = true) const = 0;

    /// The child keeps its matrix. Refuses, without setting the global error code, nil, an object of another
    /// database, one that has a parent, this object or one of its ancestors, and a position beyond the count.
    virtual ErrorCode Add(IHierarchy* child, int32_t position = kAtTheEnd) = 0;

    /// The child lives on as a root. Refuses what is no child of this object.
    virtual ErrorCode Remove(IHierarchy* child) = 0;

    /// `position` is the index that the child has afterwards. Refuses a stranger and a position outside the list.
    virtual ErrorCode MoveChild(IHierarchy* child, int32_t position) = 0;
};

/// Names nothing for a root, and for an object that is dead or in no hierarchy.
inline UIDRef GetParentRef(const UIDRef& item) {
    const auto hierarchy = Query<IHierarchy>(item);
    return {item.database, hierarchy ? hierarchy->GetParentUID() : kInvalidUID};
}

/// Empty for an object that is dead or in no hierarchy.
inline UIDList GetChildren(const UIDRef& parent) {
    const auto hierarchy = Query<IHierarchy>(parent);
    return hierarchy ? hierarchy->GetChildren() : UIDList(parent.database);
}
