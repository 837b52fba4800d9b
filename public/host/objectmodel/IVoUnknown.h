#pragma once

#include <cstddef>

#include "host/objectmodel/ObjectModelIDs.h"

class BossClass;
class IDataBase;
class VoControllingUnknown;

/// The base of every interface. An object, called a boss, is a bundle of implementations, one for each of its
/// interfaces. They share one reference count and live as long as the boss does.
///
/// Code outside the object model uses `Query` and `InterfacePtr` in place of the three calls here.
class IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IVOUNKNOWN;

    IVoUnknown(const IVoUnknown&) = delete;
    IVoUnknown& operator=(const IVoUnknown&) = delete;
    virtual ~IVoUnknown() = default;

    /// Another interface of the same boss, with a reference added; nil when the boss has none.
    IVoUnknown* QueryInterface(VoIID iid) const;
    void AddRef() const;
    void Release() const;

    VoControllingUnknown& GetBoss() const { return *boss_; }

protected:
    IVoUnknown() = default;
    void JoinBoss(VoControllingUnknown& boss) { boss_ = &boss; }

private:
    VoControllingUnknown* boss_ = nullptr;
};

/// A boss. It makes each implementation when that is first asked for.
class VoControllingUnknown : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ICONTROLLINGUNKNOWN;

    /// The boss starts without a reference.
    explicit VoControllingUnknown(ClassID classID);
    ~VoControllingUnknown() override;

    /// The host's own bosses keep their slots behind them in one allocation, which the plain forms free whole.
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* boss) { ::operator delete(boss); }

    /// The interface, borrowed; nil when the class has none or its implementation is not installed.
    IVoUnknown* Find(VoIID iid);

    /// Whether `Find` would answer, without making the implementation.
    bool Carries(VoIID iid) const;

    ClassID GetClassID() const { return classID_; }
    IDataBase* GetDataBase() const { return database_; }
    UID GetUID() const { return uid_; }

protected:
    /// Deletes the boss. An override may keep it for reuse instead.
    virtual void LastReferenceReleased();

private:
    friend IVoUnknown;
    friend class BossAccess;
    struct Slot;

    /// Over `slots`, which the allocation of the boss holds behind it, or, when nil, over slots of their own.
    VoControllingUnknown(ClassID classID, const BossClass& bossClass, Slot* slots);

    IVoUnknown* MakeImplementation(std::size_t row);

    const BossClass* class_;
    Slot* slots_;  ///< Behind the boss, unless `slotsApart_`.
    IDataBase* database_ = nullptr;
    uint64_t birthEpoch_ = 0;
    struct OpenModelChange* openChanges_ = nullptr;  ///< What listeners have heard of the boss and not yet settled.
    ClassID classID_;
    UID uid_;
    int32_t references_ = 0;
    bool slotsApart_;
};

inline IVoUnknown* IVoUnknown::QueryInterface(VoIID iid) const {
    IVoUnknown* found = boss_->Find(iid);
    if (found) AddRef();
    return found;
}

inline void IVoUnknown::AddRef() const { ++boss_->references_; }

inline void IVoUnknown::Release() const {
    if (--boss_->references_ == 0) boss_->LastReferenceReleased();
}

/// The class of an interface's boss; none for nil.
inline ClassID GetClass(const IVoUnknown* object) { return object ? object->GetBoss().GetClassID() : kInvalidClass; }

/// Nil for nil, and for a boss that is not persistent.
inline IDataBase* GetDataBase(const IVoUnknown* object) { return object ? object->GetBoss().GetDataBase() : nullptr; }
inline UID GetUID(const IVoUnknown* object) { return object ? object->GetBoss().GetUID() : kInvalidUID; }

/// Whether two interfaces belong to one boss. Nil is the same as nil.
inline bool IsSameObject(const IVoUnknown* a, const IVoUnknown* b) {
    return a && b ? &a->GetBoss() == &b->GetBoss() : a == b;
}
