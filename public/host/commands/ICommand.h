#pragma once

#include "host/commands/CommandIDs.h"
#include "host/database/UIDList.h"
#include "host/values/VoString.h"

enum class CommandState : int32_t {
    kNew = 0,  ///< Still so inside `Do`.
    kDoneDynamically = 1,
    kDone = 2,
    kRestarted = 3,
};

/// One change to the model. Its parameters are its item list and the data interfaces on its boss.
class ICommand : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ICOMMAND;

    enum class Undoability : int32_t {
        kAutoUndo = 0,  ///< Makes no step of its own: at top level it joins the step that has just ended.
        kRegularUndo = 1,
    };

    /// A command that makes items leaves them here. Empty when no list was given.
    virtual const UIDList& GetItemList() const = 0;
    virtual bool HasItemList() const = 0;
    virtual void SetItemList(UIDList items) = 0;

    /// What the undo step is called.
    virtual VoString GetName() const = 0;
    virtual void SetName(const VoString& name) = 0;

    virtual Undoability GetUndoability() const = 0;
    virtual void SetUndoability(Undoability undoability) = 0;

    /// Tells observers on whose behalf the command runs.
    virtual ClassID GetCreatorID() const = 0;
    virtual void SetCreatorID(ClassID creator) = 0;

    /// The database that the command works on: that of its items, unless it chose another.
    virtual IDataBase* GetTarget() const = 0;

    virtual CommandState GetCommandState() const = 0;
    bool IsDone() const { return GetCommandState() == CommandState::kDone; }

protected:
    friend class CommandProcessor;

    virtual void SetCommandState(CommandState state) = 0;

    /// Runs first, and may still change the undoability.
    virtual void SetUpTarget() = 0;

    /// Makes the change, and fails through the global error code. Undo and redo never call it: the host restores what
    /// `PreDirty` announced.
    virtual void Do() = 0;

    /// Makes one live change, as during a drag. A final `Do` follows.
    virtual void DoDynamic() = 0;

    /// Broadcasts the change: after a `Do` that succeeded, and again on undo and redo, when the items may be dead.
    virtual void DoNotify() = 0;
};
