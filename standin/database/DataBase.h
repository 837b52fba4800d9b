#pragma once

#include <array>
#include <memory>
#include <unordered_set>
#include <vector>

#include "host/database/InvalHandler.h"
#include "host/database/UIDRef.h"

/// Objects in memory, found by UID. It lives within a session, and its undo steps end with it.
class DataBase final : public IDataBase {
public:
    enum class Undo { kRecorded, kNone };

    explicit DataBase(Undo undo = Undo::kRecorded) : undo_(undo) {}
    DataBase(const DataBase&) = delete;
    ~DataBase();

    static DataBase& Of(IDataBase& database) { return static_cast<DataBase&>(database); }

    UID GetRootUID() const override { return root_; }
    UID NewUID(ClassID classID) override;
    void DeleteUID(UID uid) override;
    VoControllingUnknown* FindBoss(UID uid) const override;
    bool IsModified() const override { return modified_; }
    bool SupportsUndo() const override { return undo_ == Undo::kRecorded; }

    void SetRootUID(UID root) {
        root_ = root;
        NoteSettingsEdit();
    }
    void SetModified(bool modified) { modified_ = modified; }

    void NoteEdit() { ++allEdits_; }
    /// Grows with every change of stored data in any database of the process, recorded or not, and every undo and
    /// redo: what was derived from the data at one count holds while the count stays.
    static uint64_t GetEditCountOfAll() { return allEdits_; }

    /// Grows with every change, in any database of the process, of what a database's workspace gives for what was never
    /// set: its swatch and stroke style lists, the workspace that its document names, its root, and which objects live
    /// (a stroke style is known by its class), and as a database closes. Their implementations tell of each change,
    /// also one that undo, redo or a file brings. What was derived from them at one count holds while the count stays.
    static uint64_t GetSettingsEditCountOfAll() { return settingsEdits_; }
    static void NoteSettingsEdit() { ++settingsEdits_; }

    /// False under a `DBChangesMonitorDisabler`.
    bool IsMonitored() const { return disablers_ == 0; }

    /// Every living object, in the order of the UIDs.
    std::vector<VoControllingUnknown*> Objects() const;

    /// For opening a file: makes an object under a UID of its own, without telling anyone. Nil when the class is
    /// unknown or the UID is invalid or taken.
    VoControllingUnknown* Recreate(UID uid, ClassID classID);

    /// The highest UID handed out so far, which a file keeps so that a dead UID stays dead.
    UID GetLastUID() const { return last_; }
    void ReserveUIDsUpTo(UID last) { last_ = std::max(last_, last); }

    /// For undo: puts `boss`, or nothing, under a UID and returns what was there.
    InterfacePtr<VoControllingUnknown> Exchange(UID uid, InterfacePtr<VoControllingUnknown> boss);

    /// The last reference to a dead object has gone.
    void Forget(VoControllingUnknown& dead) { dead_.erase(&dead); }

    void AttachInvalHandler(std::unique_ptr<IInvalHandler> handler);
    IInvalHandler* FindInvalHandler(InvalHandlerID id) const;

private:
    friend DBChangesMonitorDisabler;

    // Pages keep a lookup at two loads without letting one high UID claim gigabytes.
    static constexpr uint32_t kPageSize = 4096;
    using Page = std::array<InterfacePtr<VoControllingUnknown>, kPageSize>;

    std::vector<std::unique_ptr<Page>> pages_;
    std::unordered_set<VoControllingUnknown*> dead_;  ///< Still held, by the undo history or by anyone else.
    std::vector<std::unique_ptr<IInvalHandler>> invalHandlers_;
    UID root_;
    UID last_;
    int disablers_ = 0;
    Undo undo_;
    static inline uint64_t allEdits_ = 0;
    static inline uint64_t settingsEdits_ = 0;
    bool modified_ = false;
};
