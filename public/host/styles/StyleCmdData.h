#pragma once

#include <vector>

#include "host/commands/CommandData.h"
#include "host/styles/IStyleGroupHierarchy.h"

/// On a command that places a style or a style group: the new parent, and the position among its children as the
/// parent counts them (-1 appends). A nil parent is the root group.
class IStylePositionData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTYLEPOSITIONDATA;

    virtual void SetParent(InterfacePtr<IStyleGroupHierarchy> parent) = 0;
    virtual const InterfacePtr<IStyleGroupHierarchy>& GetParent() const = 0;
    virtual void SetPosition(int32_t position) = 0;
    virtual int32_t GetPosition() const = 0;

    /// For a command that makes what a path names: the path, the workspace and the directory's interface.
    virtual void SetPath(const VoString& path, const UIDRef& workspace, VoIID managerIID) = 0;
    virtual const VoString& GetPath() const = 0;
    virtual const UIDRef& GetWorkspace() const = 0;
    virtual VoIID GetManagerIID() const = 0;
};

/// On the command that makes a style group: its name, with its translatable flag.
using IStyleSetInfo = IValueData<VoString, IID_ISTYLESETINFO>;

/// A style that goes away, and what takes its place on the items that use it.
struct StyleRemapEntry {
    UID style;
    UID replacement;                  ///< `kInvalidUID` for none.
    bool preserveFormatting = false;  ///< The items keep their attributes, and are only linked to the replacement.

    bool operator==(const StyleRemapEntry&) const = default;
};

/// How a move meets a child of the new parent that has the name of a moved style or group, where no remap entry names
/// that child. An entry for the child makes it go, as `kReplaceClash` does, with the entry's replacement (the moved
/// style when it names none) and formatting choice.
enum class StyleMoveOption : int32_t {
    kRefuseClash = 0,   ///< Nothing moves, and the move fails.
    kReplaceClash = 1,  ///< The child goes: a style's users take the moved style, a group goes with its styles.
    kRenameClash = 4,   ///< The moved one takes a copy name that no child has.
};

/// On a command that deletes or moves styles: at most one entry for each style, and how a move treats clashes.
class IStyleRemapData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTYLEREMAPDATA;

    virtual void Set(std::vector<StyleRemapEntry> entries, int32_t moveOption = 0) = 0;
    virtual const std::vector<StyleRemapEntry>& GetEntries() const = 0;
    virtual int32_t GetMoveOption() const = 0;
};

/// On a root group: the interface under which the workspace carries the tree's directory.
using IInterfaceIDData = IValueData<VoIID, IID_IINTERFACEIDDATA>;
