#pragma once

#include "host/commands/Command.h"

/// The host's copy of one style into the workspace that its `IStylePositionData` names, under the group of its path,
/// which it makes when it is missing. The source is the `IUIDData`; the item list ends holding the copy. A subclass
/// copies what a style of its kind holds once `Do` has made the copy.
class CCopyOneStyleCmd : public Command {
public:
    using Command::Command;

protected:
    void Do() override;

    IDataBase* GetTargetDataBase() const { return targetDataBase_; }
    UID GetNewStyle() const { return newStyle_; }

    /// Whether a style of the target workspace has the source's shortcut; the copy then has none.
    virtual bool StyleHasSameShortcut(const UIDRef& source, IVoUnknown* targetWorkspace) = 0;
    virtual void ClearShortcut(IDataBase* database, UID style) = 0;

private:
    IDataBase* targetDataBase_ = nullptr;
    UID newStyle_;
};
