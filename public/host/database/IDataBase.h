#pragma once

#include "host/objectmodel/IVoUnknown.h"

/// The persistent objects of one document, or of the session.
class IDataBase {
public:
    /// The document or the workspace that everything else hangs from.
    virtual UID GetRootUID() const = 0;

    /// Makes an object. Gives `kInvalidUID` for a class that the host does not know. A UID is never used twice.
    virtual UID NewUID(ClassID classID) = 0;

    /// Deletes one object, and none that it owns. Undo brings it back under the same UID.
    virtual void DeleteUID(UID uid) = 0;

    /// The object, borrowed; nil for a UID that is dead or never lived.
    virtual VoControllingUnknown* FindBoss(UID uid) const = 0;

    bool IsValidUID(UID uid) const { return FindBoss(uid) != nullptr; }
    ClassID GetClass(UID uid) const { return ::GetClass(FindBoss(uid)); }

    /// Whether anything changed since the database was made, opened or saved.
    virtual bool IsModified() const = 0;

    /// Whether changes enter the undo history.
    virtual bool SupportsUndo() const = 0;

protected:
    ~IDataBase() = default;
};

/// While this lives, changes to the database cannot be undone and do not mark it as modified. Accepts nil.
class [[nodiscard]] DBChangesMonitorDisabler {
public:
    explicit DBChangesMonitorDisabler(IDataBase* database);
    DBChangesMonitorDisabler(const DBChangesMonitorDisabler&) = delete;
    ~DBChangesMonitorDisabler();

private:
    IDataBase* database_;
};
