#pragma once

#include <array>
#include <boost/container/small_vector.hpp>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "database/IChangeWatcher.h"
#include "database/IViewKeeper.h"
#include "database/SnapshotEpochs.h"
#include "host/commands/ICommand.h"
#include "host/database/InvalHandler.h"

class DataBase;

/// One reversible change. `Undo` and `Redo` alternate, and each finds the model as the other left it.
class Edit {
public:
    virtual ~Edit() = default;
    virtual void Undo() = 0;
    virtual void Redo() = 0;

    /// Asks memory for what `Undo` and `Redo` will read, a few edits ahead of a replay.
    virtual void Prefetch() const {}
};

/// For an implementation with `Storage::kEdits`, in place of `PreDirty`: announces the change that is about to be made
/// and keeps the edit that reverses it. The implementation stays alive for as long as the edit does.
void RecordEdit(const IVoUnknown* implementation, std::unique_ptr<Edit> edit);

/// The undo steps of a session, and the one that is being gathered. A step costs what it changed.
class UndoHistory {
public:
    struct Step {
        struct Entry {
            InterfacePtr<VoControllingUnknown> object;
            std::unique_ptr<Edit> edit;  ///< Nil, like the object, once their database has closed.
            DataBase* database;          ///< The object's, kept here so that a replay need not visit the object.
        };

        /// Only where a view keeper captures them.
        struct Views {
            SharedView before;
            SharedView after;
        };

        /// Most steps hold one of these, which then takes no room of its own.
        template <class T>
        using FewOf = boost::container::small_vector<T, 1>;

        VoString name;
        std::vector<Entry> entries;
        FewOf<InterfacePtr<ICommand>> commands;  ///< Those that succeeded: they broadcast again on undo and redo.
        FewOf<std::unique_ptr<IInvalCookie>> cookies;
        FewOf<const IDataBase*> databases;
        std::unique_ptr<Views> views;

        SharedView View(SharedView Views::*which) const { return views ? (*views).*which : nullptr; }
        void SetView(SharedView Views::*which, SharedView view);
        void Touch(const IDataBase* database);
        void Append(Step&& later);
        void Forget(const IDataBase& database);
    };

    void SetWatchers(std::vector<InterfacePtr<IChangeWatcher>> watchers);
    std::span<const InterfacePtr<IChangeWatcher>> Watchers() const { return watchers_; }
    /// The watchers that follow a frequent event, in the order of `Watchers()`.
    std::span<IChangeWatcher* const> Followers(WatchedEvent event) const {
        return followers_[static_cast<std::size_t>(event)];
    }
    void SetViewKeeper(IViewKeeper* keeper) { viewKeeper_ = keeper; }

    // What the database reports. A change outside every step joins the last one.
    void WillChange(const IVoUnknown& implementation, std::unique_ptr<Edit> edit);
    void Created(VoControllingUnknown& object);
    void Delete(VoControllingUnknown& object);
    void Forget(IDataBase& database);

    // What the command processor reports. Savepoints nest; each is either released or rolled back.
    void OpenSavepoint();
    void ReleaseSavepoint();
    void RollBack();
    void AddCommand(ICommand& command);
    /// Lets go of the latest addition of the command, which has nothing to broadcast again.
    void WithdrawCommand(const ICommand& command);

    /// False when no step is open.
    bool Collect(IDataBase& database, IInvalHandler& handler);

    /// Whether anything changed since the flag was last taken.
    bool HasChanged() const { return changed_; }
    bool TakeChangeFlag() { return std::exchange(changed_, false); }

    /// Ends the gathering: as a new step when a name is given and something changed, else as part of the last step.
    void Commit(std::optional<VoString> name);

    /// Ends the gathering after its changes were rolled back.
    void Discard();

    /// The step that moved to the other stack, or nil when there was none.
    const Step* Undo() { return Replay(done_, undone_, &Edit::Undo, &IInvalCookie::Undo, &Step::Views::before); }
    const Step* Redo() { return Replay(undone_, done_, &Edit::Redo, &IInvalCookie::Redo, &Step::Views::after); }

    int UndoCount() const { return static_cast<int>(done_.size()); }
    bool IsRestoring() const { return restoring_; }
    void Clear();

private:
    /// A deque, so that a long history neither keeps room to spare nor moves every step as it grows.
    using Steps = std::deque<Step>;

    struct Savepoint {
        std::size_t entries;
        std::size_t commands;
        std::size_t cookies;
        std::size_t newlyModified;
        uint64_t outerEpoch;
        SharedView view;
    };

    /// Marks the database as modified, and answers whether the change is to be undoable.
    bool NoteChange(DataBase& database, Storage storage = Storage::kEdits);
    void Record(VoControllingUnknown& object, std::unique_ptr<Edit> edit);
    void Snapshot(VoControllingUnknown& object, std::size_t row);
    void EndCollecting();
    void TellRestored(std::span<const Step::Entry> entries);
    const Step* Replay(Steps& from, Steps& to, void (Edit::*apply)(), void (IInvalCookie::*applyCookie)(),
                       SharedView Step::Views::*view);
    SharedView CaptureView() const { return viewKeeper_ ? viewKeeper_->CaptureView() : nullptr; }
    void RestoreView(const SharedView& view) const;
    void BeginEpoch();
    void ClearSnapshots();
    void ForgetSnapshots(VoControllingUnknown& object);

    Step open_;
    Steps done_;
    Steps undone_;
    std::vector<Savepoint> savepoints_;
    std::vector<DataBase*> newlyModified_;  ///< Those that a rollback leaves unmodified again; may hold nil.
    std::vector<std::pair<const IDataBase*, IInvalHandler*>> collecting_;
    std::vector<InterfacePtr<IChangeWatcher>> watchers_;
    std::array<std::vector<IChangeWatcher*>, static_cast<std::size_t>(WatchedEvent::kCount)> followers_;
    IViewKeeper* viewKeeper_ = nullptr;

    // Every savepoint begins a new epoch. What was snapshotted or made in or after the current one is safe already.
    uint64_t epoch_ = 1;
    uint64_t lastEpoch_ = 1;

    /// By slot, the epoch of its last snapshot, for the slots that the open step has snapshotted (it holds their
    /// objects). Kept here rather than in every slot of every boss: few are snapshotted in any one step.
    SnapshotEpochs snapshots_;
    /// By a hash of an implementation's type, the row in which one of the type last changed, which the next one most
    /// likely shares: a step changes a few kinds of objects, each in turns.
    std::array<uint16_t, 64> rowsByType_{};
    bool changed_ = false;
    bool restoring_ = false;
};
