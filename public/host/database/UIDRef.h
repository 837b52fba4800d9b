#pragma once

#include "host/database/IDataBase.h"
#include "host/objectmodel/InterfacePtr.h"

/// Names a persistent object, which need not be alive. The default names none.
struct UIDRef {
    IDataBase* database = nullptr;
    UID uid;

    /// Whether both halves are given.
    explicit operator bool() const { return database && uid; }

    /// The object, borrowed; nil when there is none.
    VoControllingUnknown* FindBoss() const { return database ? database->FindBoss(uid) : nullptr; }
    bool Exists() const { return FindBoss() != nullptr; }

    bool operator==(const UIDRef&) const = default;
};

inline UIDRef GetUIDRef(const IVoUnknown* object) { return {GetDataBase(object), GetUID(object)}; }
inline ClassID GetClass(const UIDRef& object) { return GetClass(object.FindBoss()); }
inline UIDRef GetRootRef(IDataBase* database) { return {database, database ? database->GetRootUID() : kInvalidUID}; }

/// An interface of a persistent object; nil when the object is dead or lacks it.
template <class I>
InterfacePtr<I> Query(const UIDRef& object, VoIID iid = I::kIID) {
    return Query<I>(object.FindBoss(), iid);
}

template <class I>
InterfacePtr<I> Query(IDataBase* database, UID uid, VoIID iid = I::kIID) {
    return Query<I>(UIDRef{database, uid}, iid);
}

inline bool Has(const UIDRef& object, VoIID iid) { return Has(object.FindBoss(), iid); }

template <class I>
bool Has(const UIDRef& object) {
    return Has(object, I::kIID);
}
