/*
 * Groups and ungroups the selected page items in a layout and answers whether either can be done.
 * GroupItems and UngroupItems work on whole items, so a selection of path points is first
 * collapsed to the groups it covers; the four combined operations take the selected items as they
 * are. Each change runs inside a command sequence, which is named after the group or ungroup
 * command and ends with the resulting error code. After the plain commands the result is selected
 * again, as items and, while path points are being selected, as paths too. Groups in a flex layout
 * go through the flex utilities instead.
 */
#include <ranges>

#include "host/commands/CmdUtils.h"
#include "host/document/IMasterOverrideState.h"
#include "host/document/ISpreadLayer.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/items/StructureCmdData.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/ILayoutSelection.h"
#include "host/selection/IPathSelectionModeUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/selection/LayoutSuite.h"
#include "pageitems/basic/selection/groups/CollapseToGroups.h"
#include "pageitems/flexlayout/IFlexLayoutUtils.h"
#include "pageitems/geometry/IStandOffUtils.h"
#include "pageitems/hierarchy/IGroupItemUtils.h"
#include "pageitems/paths/IPathUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/selection/IGroupItemSuite.h"
#include "pageitems/state/ILockPosition.h"
#include "pageitems/state/IPageItemVisibilityFacade.h"

namespace {

using Flex = Utils<IFlexLayoutUtils>;

bool IsSelectingPathPoints() {
    return Utils<IPathSelectionModeUtils>()->GetSelectionMode() != PathSelectionMode::kWholeItems;
}

bool LivesInText(const UIDRef& item) { return Utils<IPageItemTypeUtils>()->IsInlineOrInPlacedItem(item); }

// Walks from the item to its spread layer and on to the document layer. A missing link in that
// chain counts as not locked.
bool IsOnLockedLayer(const UIDRef& item) {
    const auto hierarchy = Query<IHierarchy>(item);
    const auto spreadLayer = hierarchy ? Query<ISpreadLayer>(item.database, hierarchy->GetLayerUID()) : nullptr;
    const auto layer = spreadLayer ? spreadLayer->QueryDocumentLayer() : nullptr;
    return layer && layer->IsLocked();
}

// CanGroup asks this of the items when the flex utilities have not already allowed the group. One
// guide, inline item, hidden item or child of a parent with IID_IHANDLESHAPE is then enough to
// refuse the whole selection.
bool CanJoinGroup(const UIDRef& item) {
    return !Utils<IPageItemTypeUtils>()->IsGuide(item) && !LivesInText(item) &&
           !Has(GetParentRef(item), IID_IHANDLESHAPE) &&
           !Utils<Facade::IPageItemVisibilityFacade>()->IsHiddenInHierarchy(item);
}

bool IsFlexChild(const UIDRef& item) { return Flex()->IsChildOfFlexContainer(item); }

// A group that sits directly in a graphic frame stays whole, unless it is a flex child. CanUngroup
// needs one item to pass, and UngroupItems uses the same test as a filter, so with two groups and
// a rectangle selected only the two groups are dissolved.
bool CanDissolve(const UIDRef& item) {
    if (GetClass(item) != kGroupItemBoss) return false;
    const auto frame = Query<IGraphicFrameData>(GetParentRef(item));
    return !frame || !frame->IsGraphicFrame() || IsFlexChild(item);
}

// The members travel in IGroupCmdData and not in the command's item list. GroupAndSelect reads the
// new group from that item list once the command has run.
NewCommand MakeGroupCommand(const UIDList& items) { return NewCommand(kGroupCmdBoss).Set<IGroupCmdData>(items); }

// Gives an empty name when the command could not be made, so a sequence can be opened before that
// is known.
VoString NameOf(const NewCommand& command) { return command ? command.Get()->GetName() : VoString(); }

/// A command that gives items the value of a setting on which they disagree.
struct Setting {
    ClassID command;
    // Passed as IIntData whatever the command is, so enum values have to be cast to int32_t first.
    int32_t value;

    ErrorCode ApplyTo(const UIDList& items) const { return NewCommand(command, items).Set<IIntData>(value).Process(); }
};

class GroupItemSuiteLayoutCSB final : public LayoutSuite<IGroupItemSuite> {
public:
    using LayoutSuite::LayoutSuite;

    // Counts whole items: while path points are being selected, a selection that covers all three
    // children of one group collapses to that group, which makes one item and is refused.
    bool CanGroup() const override {
        const UIDList items = WholeItems();
        if (items.Length() < 2 || IsOnLockedLayer(items.First())) return false;
        return Flex()->CanItemsBeGrouped(items) || std::ranges::all_of(items, CanJoinGroup);
    }

    // The text test looks at the selection itself, before any collapsing, so one item that lives
    // in text rules out ungrouping even if a group could be dissolved.
    bool CanUngroup() const override {
        return std::ranges::none_of(SelectedItems(), LivesInText) && std::ranges::any_of(WholeItems(), CanDissolve);
    }

    bool HasMixedLockState() const override { return Utils<IGroupItemUtils>()->HasMixedLockState(SelectedItems()); }

    // True only when the selection has an override setting and its items agree on it. Without the
    // state object the answer is no.
    bool IsGroupingEnabled() const override {
        const auto* state = Sibling<IMasterOverrideState>();
        return state && state->HasOverrideSetting() && state->IsOverrideSettingUniform();
    }

    ErrorCode GroupItems() override {
        const UIDList items = WholeItems();
        // Made even when the flex utilities do the work, because the sequence takes its name from
        // it.
        const NewCommand group = MakeGroupCommand(items);
        CmdUtils::SequenceContext sequence(NameOf(group));
        return sequence.End(Flex()->CanItemsBeGrouped(items) ? Flex()->GroupItems(items) : GroupAndSelect(group));
    }

    ErrorCode UngroupItems() override {
        // This command serves only to name the sequence; Ungroup makes its own.
        CmdUtils::SequenceContext sequence(NameOf(NewCommand(kUngroupCmdBoss)));
        return sequence.End(Ungroup(WholeItems().Where(CanDissolve)));
    }

    // Changes the selected items before they are grouped.
    ErrorCode GroupAfterUnlock() override {
        return GroupAfterCommand({kSetLockPositionCmdBoss, static_cast<int32_t>(LockType::kUnlock)});
    }
    // Leaves the settings of the members alone and locks the new group after it is made.
    ErrorCode GroupKeepingLock() override {
        return GroupThenCommand({kSetLockPositionCmdBoss, static_cast<int32_t>(LockType::kLock)});
    }
    ErrorCode GroupAfterHostCommandOff() override {
        return GroupAfterCommand({kAllowMasterOverrideCmdBoss, kForbidMasterOverrides});
    }
    ErrorCode GroupAfterHostCommandOn() override {
        return GroupThenCommand({kAllowMasterOverrideCmdBoss, kAllowMasterOverrides});
    }

private:
    UIDList WholeItems() const { return IsSelectingPathPoints() ? CollapseToGroups(SelectedItems()) : SelectedItems(); }

    // The setting and the group command use the same list, read once before either runs.
    ErrorCode GroupAfterCommand(Setting ofItems) const {
        const UIDList items = SelectedItems();
        const NewCommand group = MakeGroupCommand(items);
        CmdUtils::SequenceContext sequence(NameOf(group));
        // A failed setting ends the sequence with its error, and no group is made.
        if (const ErrorCode error = ofItems.ApplyTo(items)) return sequence.End(error);
        return sequence.End(GroupAndSelect(group));
    }

    ErrorCode GroupThenCommand(Setting ofGroup) const {
        const NewCommand group = MakeGroupCommand(SelectedItems());
        CmdUtils::SequenceContext sequence(NameOf(group));
        return sequence.End(GroupAndSelect(group, ofGroup));
    }

    // With ofGroup, the setting goes to the new group only. The group is selected last, so an
    // error in either step leaves the selection as it was.
    ErrorCode GroupAndSelect(const NewCommand& command, std::optional<Setting> ofGroup = std::nullopt) const {
        if (const ErrorCode error = command.Process()) return error;
        // Valid only after Process, since the new group does not exist before that.
        const UIDList group = command.Get()->GetItemList().First();
        if (const ErrorCode error = ofGroup ? ofGroup->ApplyTo(group) : kSuccess) return error;
        SelectItems(group, SelectionAction::kReplace);
        return kSuccess;
    }

    // Flex groups are dissolved one at a time inside the loop, while plain groups are gathered for
    // a single command after it.
    ErrorCode Ungroup(const UIDList& groups) const {
        UIDList plainGroups(groups.GetDataBase());
        UIDList members(groups.GetDataBase());
        for (const UIDRef group : groups) {
            const UIDList children = GetChildren(group);
            // Read before the group is dissolved, as it cannot be asked for its children
            // afterwards. Groups keep their order but children are reversed: a group of 1 and 2
            // followed by a group of 3 gives 2, 1, 3.
            for (const UIDRef child : children | std::views::reverse) members.Append(child);
            if (!IsFlexChild(group)) {
                plainGroups.Append(group);
            } else if (const ErrorCode error = Flex()->UngroupItems(group)) {
                return error;
            }
        }
        // With flex groups alone there is nothing left to process, and the selection is not
        // touched here.
        if (plainGroups.IsEmpty()) return kSuccess;

        if (const ErrorCode error = NewCommand(kUngroupCmdBoss, plainGroups).Process()) return error;
        // Added rather than replaced, so other selected items stay selected next to the former
        // members.
        SelectItems(Utils<IStandOffUtils>()->StripStandOffs(members), SelectionAction::kAdd);
        return kSuccess;
    }

    // The item selection is updated first. While path points are being selected, the paths found
    // under the items are then passed to the point selection with the matching action.
    void SelectItems(const UIDList& items, SelectionAction action) const {
        if (const auto selection = QuerySelector<ILayoutSelection>()) selection->Select(items, action);

        const auto points = IsSelectingPathPoints() ? QuerySelector<IPathPointSelection>() : nullptr;
        if (!points) return;
        UIDList paths(items.GetDataBase());
        for (const auto& item : ItemsWith<IHierarchy>(items)) Utils<IPathUtils>()->CollectPathItemsOfList(paths, item);
        action == SelectionAction::kAdd ? points->AddItems(paths) : points->SelectItems(paths);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(GroupItemSuiteLayoutCSB, kGroupItemSuiteLayoutCSBImpl);
