#pragma once

#include "host/database/UIDRef.h"
#include "host/styles/StyleIDs.h"

class ICommand;

/// Who uses a style, from the reference index, and the notices that keep the users sound. The notices run at once,
/// inside `command`, and reach each distinct source of a reference once, in the order of the sources.
class IStyleUsageUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTYLEUSAGEUTILS;

    /// Whether some source that counts as a use refers to the style; the tree and the defaults do not count.
    virtual bool IsStyleInUse(IDataBase* database, UID style) const = 0;

    /// Before the style goes: its users let go of it, or take its replacement from `command`'s data.
    virtual void NotifyStyleDeleted(IDataBase* database, UID style, const ICommand* command) const = 0;

    /// Before the style's new values are stored: its users may still read the old ones.
    virtual void NotifyStyleEdited(IDataBase* database, UID style, const ICommand* command) const = 0;
};
