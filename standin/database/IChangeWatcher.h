#pragma once

#include <cstdint>
#include <span>

#include "host/objectmodel/IVoUnknown.h"
#include "objectmodel/BossTable.h"

inline constexpr VoIID IID_ICHANGEWATCHER{HashName("IChangeWatcher")};
inline constexpr ServiceID kChangeWatcherService{HashName("ChangeWatcher")};

/// The frequent events of `IChangeWatcher`, which a watcher is told of only when it follows them.
enum class WatchedEvent : uint8_t { kWillChange, kCreated, kWillDelete, kWorkDone, kCount };

/// A part of the stand-in that follows the changes of every database, as a provider of `kChangeWatcherService`.
class IChangeWatcher : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ICHANGEWATCHER;

    /// A set of `WatchedEvent` bits.
    using Events = uint32_t;
    static constexpr Events Event(WatchedEvent event) { return Events{1} << static_cast<unsigned>(event); }
    static constexpr Events kEveryEvent = ~Events{0};

    /// Which of the frequent events the watcher is told of; it is told of the others always. Asked once, when the
    /// session gathers its watchers. A watcher that overrides one of them must name it here, or leave every event.
    virtual Events Follows() const { return kEveryEvent; }

    /// Before each change to stored data other than a cache, be it undoable or not. Not during undo and redo.
    virtual void WillChange(VoControllingUnknown& /*object*/, VoIID /*iid*/) {}
    virtual void Created(VoControllingUnknown& /*object*/) {}
    virtual void WillDelete(VoControllingUnknown& /*object*/) {}

    /// While a file is opened: stored data of `object` refers to `target`. All the file's objects exist by then.
    virtual void ReferenceRead(VoControllingUnknown& /*object*/, ImplementationID, UID /*target*/) {}

    /// No setter is under way: a `Do` or `DoDynamic` has returned, or a sequence begins or ends, at any depth.
    virtual void WorkDone() {}

    /// The outermost command or sequence has changed something and is about to succeed. Commands that run now join its
    /// undo step, and one that fails rolls the step back.
    virtual void FinishBatch() {}

    /// Undo, redo or a rollback has put these objects back. One may be listed twice, or be dead now. Nothing that
    /// changes during this call is recorded.
    virtual void Restored(std::span<VoControllingUnknown* const> /*objects*/) {}

    /// The outermost command or sequence was rolled back whole, in place of `FinishBatch` or after it.
    virtual void BatchDiscarded() {}

    virtual void WillClose(IDataBase& /*database*/) {}
};
