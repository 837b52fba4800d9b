#include "database/UndoHistory.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <typeinfo>

#include "database/DataBase.h"
#include "database/MemoryStream.h"
#include "host/values/ScopedValue.h"
#include "objectmodel/ObjectModel.h"
#include "objectmodel/Session.h"

namespace {

/// The other state of one implementation, as bytes. Undo and redo both trade it for the present one. The bytes trail
/// the edit in its own allocation: taking a snapshot allocates once, and the edit keeps no room to spare.
class SnapshotEdit final : public Edit {
public:
    static std::unique_ptr<Edit> Make(IVoUnknown& implementation, const BossClass::Row& row) {
        const std::string& state = Capture(implementation, row);
        if (state.size() > UINT32_MAX) throw std::length_error("a state too long to keep for undo");
        void* const memory = ::operator new(sizeof(SnapshotEdit) + state.size());
        return std::unique_ptr<Edit>(::new (memory) SnapshotEdit(implementation, row, state));
    }
    static void operator delete(void* edit) { ::operator delete(edit); }

    static ImplementationHooks::Transfer HookOf(const BossClass::Row& row) {
        return row.hooks->readWrite ? row.hooks->readWrite : row.hooks->snapshotReadWrite;
    }

    /// The present state waits in the buffer while the kept one is read. Nothing that reading does while the history
    /// restores takes a snapshot, so nothing else uses the buffer meanwhile.
    void Undo() override {
        const std::string& present = Capture(implementation_, row_);
        ReadStream stream(Bytes());
        HookOf(row_)(&implementation_, stream, row_.implementation);
        Assign(present);
    }
    void Redo() override { Undo(); }

    void Prefetch() const override {
        const std::string_view bytes = Bytes();
        PrefetchLine(bytes.data());
        if (!bytes.empty()) PrefetchLine(&bytes.back());
        PrefetchLine(&implementation_);
    }

private:
    SnapshotEdit(IVoUnknown& implementation, const BossClass::Row& row, std::string_view state)
        : implementation_(implementation),
          row_(row),
          size_(static_cast<uint32_t>(state.size())),
          room_(static_cast<uint32_t>(state.size())) {
        std::ranges::copy(state, Behind());
    }

    static const std::string& Capture(IVoUnknown& implementation, const BossClass::Row& row) {
        static std::string buffer;
        buffer.clear();
        WriteStream stream(buffer);
        HookOf(row)(&implementation, stream, row.implementation);
        return buffer;
    }

    char* Behind() { return reinterpret_cast<char*>(this + 1); }
    std::string_view Bytes() const { return {apart_ ? apart_.get() : reinterpret_cast<const char*>(this + 1), size_}; }

    /// A state that fits takes the room behind the edit. A longer one goes apart, where the memory is kept while the
    /// states that follow are as long, as they mostly are, so that a long undo or redo allocates nothing.
    void Assign(std::string_view bytes) {
        if (bytes.size() <= room_) {
            apart_.reset();
        } else if (!apart_ || bytes.size() != size_) {
            apart_ = std::make_unique_for_overwrite<char[]>(bytes.size());
        }
        size_ = static_cast<uint32_t>(bytes.size());
        std::ranges::copy(bytes, apart_ ? apart_.get() : Behind());
    }

    IVoUnknown& implementation_;
    const BossClass::Row& row_;
    std::unique_ptr<char[]> apart_;  ///< Nil while the bytes lie behind the edit.
    // Four bytes each, so that an edit with a state of a few numbers takes no more room than one of its own did.
    uint32_t size_;
    uint32_t room_;  ///< Behind the edit.
};
static_assert(sizeof(SnapshotEdit) == 40, "the head of a snapshot, before its bytes");

/// The birth or the death of an object. A dead object waits in the history, whole.
class LifeEdit final : public Edit {
public:
    explicit LifeEdit(VoControllingUnknown& object) : object_(object) {}

    void Undo() override {
        DataBase& database = DataBase::Of(*object_.GetDataBase());
        const UID uid = object_.GetUID();
        database.Exchange(uid, InterfacePtr<VoControllingUnknown>(database.IsValidUID(uid) ? nullptr : &object_));
    }
    void Redo() override { Undo(); }

private:
    VoControllingUnknown& object_;
};

/// A command without a target may hold any database in its data.
bool MayReferTo(const ICommand& command, const IDataBase& database) {
    const IDataBase* target = command.GetTarget();
    return !target || target == &database || command.GetItemList().GetDataBase() == &database;
}

template <class List>
void MoveAppend(List& to, List& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

void RecordEdit(const IVoUnknown* implementation, std::unique_ptr<Edit> edit) {
    if (GetDataBase(implementation)) Session::Current().History().WillChange(*implementation, std::move(edit));
}

void UndoHistory::Step::SetView(SharedView Views::*which, SharedView view) {
    if (!view && !views) return;
    if (!views) views = std::make_unique<Views>();
    (*views).*which = std::move(view);
}

void UndoHistory::Step::Touch(const IDataBase* database) {
    // Each command of a step touches its database twice, mostly the one that the step touched last.
    if (!database || (!databases.empty() && databases.back() == database)) return;
    if (std::ranges::find(databases, database) == databases.end()) databases.push_back(database);
}

void UndoHistory::Step::Append(Step&& later) {
    if (!later.entries.empty()) SetView(&Views::after, later.View(&Views::after));
    MoveAppend(entries, later.entries);
    MoveAppend(commands, later.commands);
    MoveAppend(cookies, later.cookies);
    for (const IDataBase* database : later.databases) Touch(database);
}

void UndoHistory::Step::Forget(const IDataBase& database) {
    const auto known = std::ranges::remove(databases, &database);
    if (known.empty()) return;
    databases.erase(known.begin(), known.end());
    // The places are kept, since open savepoints count them.
    for (auto& command : commands) {
        if (command && MayReferTo(*command, database)) command = nullptr;
    }
    for (Entry& entry : entries) {
        if (GetDataBase(entry.object) != &database) continue;
        entry.edit = nullptr;
        entry.object = nullptr;
    }
}

void UndoHistory::WillChange(const IVoUnknown& implementation, std::unique_ptr<Edit> edit) {
    VoControllingUnknown& object = implementation.GetBoss();
    DataBase& database = DataBase::Of(*object.GetDataBase());
    database.NoteEdit();
    if (restoring_ || database.FindBoss(object.GetUID()) != &object) return;
    uint16_t& likely =
        rowsByType_[(reinterpret_cast<std::uintptr_t>(&typeid(implementation)) >> 4) % rowsByType_.size()];
    const auto index = BossAccess::RowOf(implementation, likely);
    if (!index) return;
    likely = static_cast<uint16_t>(*index);
    const BossClass::Row& row = BossAccess::ClassOf(object).Rows()[*index];
    if (row.storage == Storage::kCache) return;

    for (IChangeWatcher* watcher : Followers(WatchedEvent::kWillChange)) watcher->WillChange(object, row.iid);
    if (!NoteChange(database, row.storage)) return;
    if (edit) {
        Record(object, std::move(edit));
    } else if (row.storage == Storage::kSnapshots) {
        Snapshot(object, *index);
    }
}

void UndoHistory::Created(VoControllingUnknown& object) {
    DataBase::Of(*object.GetDataBase()).NoteEdit();
    if (NoteChange(DataBase::Of(*object.GetDataBase()))) {
        BossAccess::BirthEpoch(object) = epoch_;
        Record(object, std::make_unique<LifeEdit>(object));
    }
    for (IChangeWatcher* watcher : Followers(WatchedEvent::kCreated)) watcher->Created(object);
}

void UndoHistory::Delete(VoControllingUnknown& object) {
    const InterfacePtr<VoControllingUnknown> dying(&object);
    DataBase& database = DataBase::Of(*object.GetDataBase());
    database.NoteEdit();
    for (IChangeWatcher* watcher : Followers(WatchedEvent::kWillDelete)) watcher->WillDelete(object);
    if (!database.Exchange(object.GetUID(), nullptr)) return;
    if (NoteChange(database)) Record(object, std::make_unique<LifeEdit>(object));
}

void UndoHistory::Forget(IDataBase& database) {
    for (const auto& watcher : watchers_) watcher->WillClose(database);
    std::erase_if(collecting_, [&](const auto& collector) { return collector.first == &database; });
    std::ranges::replace(newlyModified_, &DataBase::Of(database), nullptr);
    // Its objects' slots may be made again at the same addresses. Forgetting the others too only costs them a second
    // snapshot, which undoes to the same bytes.
    ClearSnapshots();
    open_.Forget(database);
    for (Steps* steps : {&done_, &undone_}) {
        for (Step& step : *steps) step.Forget(database);
        std::erase_if(*steps, [](const Step& step) {
            return std::ranges::none_of(step.entries, [](const Step::Entry& entry) { return entry.edit != nullptr; });
        });
    }
}

bool UndoHistory::NoteChange(DataBase& database, Storage storage) {
    if (restoring_) return false;
    changed_ = true;
    if (!database.IsMonitored()) return false;
    if (!database.IsModified()) {
        database.SetModified(true);
        newlyModified_.push_back(&database);
    }
    const bool isUndoable = database.SupportsUndo() && storage != Storage::kOutsideUndo;
    if (!isUndoable) std::ranges::replace(newlyModified_, &database, nullptr);
    return isUndoable;
}

void UndoHistory::Record(VoControllingUnknown& object, std::unique_ptr<Edit> edit) {
    open_.Touch(object.GetDataBase());
    open_.entries.push_back(
        {InterfacePtr<VoControllingUnknown>(&object), std::move(edit), &DataBase::Of(*object.GetDataBase())});
}

void UndoHistory::Snapshot(VoControllingUnknown& object, std::size_t row) {
    const auto& slot = BossAccess::SlotOf(object, row);
    const BossClass::Row& described = BossAccess::ClassOf(object).Rows()[row];
    if (BossAccess::BirthEpoch(object) >= epoch_ || !SnapshotEdit::HookOf(described)) return;
    uint64_t& snapshotted = snapshots_.Of(&slot);
    if (snapshotted >= epoch_) return;
    snapshotted = epoch_;
    Record(object, SnapshotEdit::Make(*slot.Implementation(), described));
}

void UndoHistory::BeginEpoch() {
    epoch_ = ++lastEpoch_;
    // No savepoint can bring back an epoch as old as those of the snapshots so far.
    if (savepoints_.empty()) ClearSnapshots();
}

void UndoHistory::ClearSnapshots() { snapshots_.Clear(); }

void UndoHistory::ForgetSnapshots(VoControllingUnknown& object) {
    for (std::size_t row = 0; row < BossAccess::ClassOf(object).Rows().size() && snapshots_.Size(); ++row) {
        snapshots_.Erase(&BossAccess::SlotOf(object, row));
    }
}

void UndoHistory::OpenSavepoint() {
    // No cookie may span a savepoint, since it is undone whole or not at all.
    EndCollecting();
    savepoints_.push_back({open_.entries.size(), open_.commands.size(), open_.cookies.size(), newlyModified_.size(),
                           epoch_, CaptureView()});
    if (savepoints_.size() == 1) open_.SetView(&Step::Views::before, savepoints_.front().view);
    BeginEpoch();
}

void UndoHistory::ReleaseSavepoint() {
    epoch_ = savepoints_.back().outerEpoch;
    savepoints_.pop_back();
}

void UndoHistory::RollBack() {
    const Savepoint savepoint = savepoints_.back();
    ReleaseSavepoint();
    const ScopedValue restoring(restoring_, true);
    const auto undone = std::span(open_.entries).subspan(savepoint.entries);
    for (const Step::Entry& entry : undone | std::views::reverse) {
        if (!entry.edit) continue;
        entry.edit->Undo();
        // Its snapshots are about to go, so it needs new ones.
        ForgetSnapshots(*entry.object);
    }
    TellRestored(undone);
    RestoreView(savepoint.view);
    EndCollecting();
    for (; open_.cookies.size() > savepoint.cookies; open_.cookies.pop_back()) open_.cookies.back()->Undo();
    for (DataBase* database : std::span(newlyModified_).subspan(savepoint.newlyModified)) {
        if (database) database->SetModified(false);
    }
    newlyModified_.resize(savepoint.newlyModified);
    open_.commands.resize(savepoint.commands);
    open_.entries.resize(savepoint.entries);
}

void UndoHistory::SetWatchers(std::vector<InterfacePtr<IChangeWatcher>> watchers) {
    watchers_ = std::move(watchers);
    for (std::size_t event = 0; event < followers_.size(); ++event) {
        followers_[event].clear();
        for (const auto& watcher : watchers_) {
            if (watcher->Follows() & IChangeWatcher::Event(static_cast<WatchedEvent>(event))) {
                followers_[event].push_back(watcher.get());
            }
        }
    }
}

void UndoHistory::AddCommand(ICommand& command) {
    open_.Touch(command.GetTarget());
    open_.Touch(command.GetItemList().GetDataBase());
    auto& commands = open_.commands;
    // A request runs a handful of commands, which would otherwise grow the list by one or two at a time.
    if (commands.size() == commands.capacity()) commands.reserve(std::max<std::size_t>(8, 2 * commands.size()));
    commands.emplace_back(&command);
}

void UndoHistory::WithdrawCommand(const ICommand& command) {
    auto& commands = open_.commands;
    for (std::size_t index = commands.size(); index-- > 0;) {
        if (commands[index].get() != &command) continue;
        commands.erase(commands.begin() + static_cast<std::ptrdiff_t>(index));
        return;
    }
}

bool UndoHistory::Collect(IDataBase& database, IInvalHandler& handler) {
    if (savepoints_.empty()) return false;
    const std::pair<const IDataBase*, IInvalHandler*> collector(&database, &handler);
    if (std::ranges::find(collecting_, collector) == collecting_.end()) collecting_.push_back(collector);
    return true;
}

void UndoHistory::EndCollecting() {
    for (const auto& [database, handler] : collecting_) {
        if (auto cookie = handler->EndCollecting()) open_.cookies.push_back(std::move(cookie));
    }
    collecting_.clear();
}

void UndoHistory::Commit(std::optional<VoString> name) {
    EndCollecting();
    Step step = std::exchange(open_, {});
    newlyModified_.clear();
    BeginEpoch();

    std::erase_if(step.entries, [](const Step::Entry& entry) { return !entry.edit; });
    const bool changedModel = !step.entries.empty();
    if (changedModel) {
        undone_.clear();
        step.SetView(&Step::Views::after, CaptureView());
    } else {
        step.commands.clear();
        step.databases.clear();
    }
    if (changedModel && name) {
        step.name = std::move(*name);
        step.commands.shrink_to_fit();
        done_.push_back(std::move(step));
    } else if (!done_.empty()) {
        done_.back().Append(std::move(step));
    }
}

void UndoHistory::Discard() {
    // The objects of the step may go with it, and others be made where they were.
    ClearSnapshots();
    open_ = {};
    changed_ = false;
    BeginEpoch();
    for (const auto& watcher : watchers_) watcher->BatchDiscarded();
}

void UndoHistory::TellRestored(std::span<const Step::Entry> entries) {
    std::vector<VoControllingUnknown*> objects;
    for (const Step::Entry& entry : entries) {
        if (entry.object && (objects.empty() || objects.back() != entry.object)) objects.push_back(entry.object);
    }
    if (objects.empty()) return;
    for (const auto& watcher : watchers_) watcher->Restored(objects);
}

void UndoHistory::RestoreView(const SharedView& view) const {
    if (viewKeeper_) viewKeeper_->RestoreView(view);
}

const UndoHistory::Step* UndoHistory::Replay(Steps& from, Steps& to, void (Edit::*apply)(),
                                             void (IInvalCookie::*applyCookie)(), SharedView Step::Views::*view) {
    if (from.empty()) return nullptr;
    Step& step = to.emplace_back(std::move(from.back()));
    from.pop_back();
    BeginEpoch();

    // Each replay runs against the direction of the one before, so the lists are kept in the order of the last.
    std::ranges::reverse(step.entries);
    std::ranges::reverse(step.commands);
    std::ranges::reverse(step.cookies);

    const ScopedValue restoring(restoring_, true);
    // A long step's edits lie all over memory: each is fetched some turns ahead, and then what it will read.
    constexpr std::size_t kAhead = 8;
    const std::span<const Step::Entry> entries = step.entries;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (index + 2 * kAhead < entries.size()) PrefetchLine(entries[index + 2 * kAhead].edit.get());
        if (index + kAhead < entries.size() && entries[index + kAhead].edit) entries[index + kAhead].edit->Prefetch();
        const Step::Entry& entry = entries[index];
        if (!entry.edit) continue;
        (*entry.edit.*apply)();
        entry.database->SetModified(true);
        entry.database->NoteEdit();
    }
    TellRestored(step.entries);
    RestoreView(step.View(view));
    for (const auto& cookie : step.cookies) (*cookie.*applyCookie)();
    return &step;
}

void UndoHistory::Clear() {
    ClearSnapshots();
    open_ = {};
    done_.clear();
    undone_.clear();
    BeginEpoch();
}
