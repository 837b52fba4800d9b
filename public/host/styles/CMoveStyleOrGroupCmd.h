#pragma once

#include <unordered_set>
#include <vector>

#include "host/commands/Command.h"
#include "host/styles/StyleCmdData.h"

/// The host's move of styles and style groups, the items of its item list, under the parent of its
/// `IStylePositionData`: they stand together, in the order of the list, before the child that stood at the position
/// as the parent counts it (-1, or a position past the end, appends). A group is never moved into itself or below
/// itself, and the root style never moves; either fails the whole move. A moved item whose name a child of the parent
/// has already is resolved by `IStyleRemapData` (`StyleMoveOption`) through the hooks. Every style that moved, also
/// inside a moved group, then gets an edit notice through `IStyleUsageUtils`, so that its users hear of it.
class CMoveStyleOrGroupCmd : public Command {
public:
    using Command::Command;

protected:
    void Do() override;

    /// Deletes `styleToDelete`, whose users take `replacement`. `moveOption` is the move's.
    virtual bool ReplaceStyle(const UIDRef& styleToDelete, const UIDRef& replacement, int32_t moveOption,
                              IVoUnknown* workspace, bool preserveFormatting) = 0;
    /// Deletes a group with its styles, whose users take what `entries` give them; `movedGroup` took its place.
    virtual bool DeleteStyleGroup(UID group, UID movedGroup, IVoUnknown* anyObject,
                                  const std::vector<StyleRemapEntry>& entries) = 0;
    virtual void RenameStyleOrGroup(const UIDRef& styleOrGroup, const VoString& newName) = 0;
    /// The styles below a group, in the tree's order.
    virtual void CollectStyles(const IStyleGroupHierarchy& hierarchy, UIDList& styles) = 0;
    /// The undo names for one item and for several.
    virtual VoString GetSingleItemName() const = 0;
    virtual VoString GetSeveralItemsName() const = 0;

private:
    struct Clash;

    bool ResolveClashes(const std::vector<Clash>& clashes, IStyleGroupHierarchy& parent,
                        const std::unordered_set<UID>& movedUIDs);
    void NotifyMovedStyles(const std::vector<InterfacePtr<IStyleGroupHierarchy>>& moved);
};
