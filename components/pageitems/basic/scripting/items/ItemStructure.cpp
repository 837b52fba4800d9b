/*
 * Changes where an item stands among others: its stacking order, its group, its link to a master
 * item, and whether it exists at all. Two getters walk the hierarchy, and the other methods check
 * the item and then choose a command, by method ID or by a parameter. Items loaded in the place
 * gun need a path of their own for deletion, as the gun can only remove its current item.
 */
#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/document/IMasterItemLink.h"
#include "host/placing/IPlaceGun.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "host/text/ITextLookupUtils.h"
#include "pageitems/basic/scripting/items/ItemAccess.h"
#include "pageitems/basic/scripting/items/PageItemHandlers.h"
#include "pageitems/hierarchy/IGroupItemUtils.h"

namespace PageItemHandlers {
namespace {

constexpr CodeTable<ClassID> kStackingCommands{
    {m_BringToFront, kBringToFrontCmdBoss},
    {m_BringForward, kBringForwardCmdBoss},
    {m_SendBackward, kSendBackwardCmdBoss},
    {m_SendToBack, kSendToBackCmdBoss},
};

/// Turns the ring to the item and back again, so that the others keep their order.
ErrorCode RemoveFromPlaceGun(const IPlaceGun& gun, const UIDRef& item) {
    const Utils<IPlaceGunCmdUtils> commands;
    const int32_t round = gun.GetLoadedItems().Length();
    int32_t steps = 0;
    for (; gun.GetCurrentItem() != item.uid; ++steps) {
        // After as many steps as there are loaded items every one has been current, so the item is
        // not in the ring. An empty gun ends here at once.
        if (steps == round) return kScriptMissingObjectError;
        if (const ErrorCode error = commands->Step(item.database, StepDirection::kForward)) return error;
    }
    ErrorCode error = commands->RemoveCurrentItem(item.database);
    for (; error == kSuccess && steps > 0; --steps) error = commands->Step(item.database, StepDirection::kBack);
    return error;
}

/// The sibling that the item is to end up beside, if the script names one.
UIDRef ReadStackingKey(const ScriptCall& call) {
    const bool takesKey = call.ID() == m_BringToFront || call.ID() == m_SendToBack;
    if (!takesKey || !call.IsAtLeast(kRk4ScriptVersion)) return {};
    return GetUIDRef(call.IfReadable(p_KeyObject, As::kObject).value_or(nullptr));
}

}  // namespace

ErrorCode GetItemAbove(ScriptCall& call) { return call.AnswerItem(GetParentRef(call.Item())); }

ErrorCode GetItemBelow(ScriptCall& call) {
    const auto item = Query<IHierarchy>(call.Object());
    const auto parent = item ? item->QueryParent() : nullptr;
    // An item that is the sole child of its parent has nothing below it; the call succeeds without
    // an answer.
    if (!parent || parent->GetChildCount() < 2) return kSuccess;
    // A child of the item and not its sibling: that is what scripts have always been given.
    const auto below = Query<IScript>(item->QueryChild(parent->GetChildIndex(item) + 1));
    return below ? call.Answer(ScriptData::Object(below)) : kSuccess;
}

ErrorCode DeletePageItem(ScriptCall& call) {
    const UIDRef item = call.Item();
    if (const ErrorCode error = CheckUnlocked(item)) return error;
    // An item outside the place gun goes through the ordinary delete command; the rest deals with
    // loaded items.
    if (!Utils<IPlaceGunUtils>()->IsLoadedItem(item)) return NewCommand(kDeleteCmdBoss, item).Process();

    const auto gun = Query<IPlaceGun>(GetRootRef(item.database));
    if (!gun) return kScriptMissingObjectError;
    if (!gun->IsLoaded(item.uid)) return kInPlaceGunError;  // A tool has it in hand.
    CmdUtils::SequenceContext sequence;
    return sequence.End(RemoveFromPlaceGun(*gun, item));
}

ErrorCode Restack(ScriptCall& call) {
    if (const ErrorCode error = CheckUnlockedAndPlaced(call.Item())) return error;
    // The table lookup is not checked, so only the four stacking methods may be routed here.
    NewCommand command(*kStackingCommands.ValueOf(call.ID()), call.Item());
    if (const UIDRef key = ReadStackingKey(call)) {
        if (const ErrorCode error = CheckPlaced(key)) return error;
        // Siblings share a parent and therefore a document, so a key from elsewhere is refused
        // before the command runs.
        if (key.database != call.Item().database) return call.Invalid(p_KeyObject);
        command.Set<IUIDData>(key);
    }
    return command.Process();
}

ErrorCode Ungroup(ScriptCall& call) {
    if (const ErrorCode error = CheckPlaced(call.Item())) return error;
    // Tested up front, so an item that is no group gets a clear error and no command is started.
    if (!Utils<IGroupItemUtils>()->CanUngroup(call.Item())) return kScriptMissingObjectError;
    return NewCommand(kUngroupCmdBoss, call.Item()).Process();
}

ErrorCode UnlinkPageItem(ScriptCall& call) {
    const UIDRef item = call.Item();
    if (const ErrorCode error = CheckPlaced(item)) return error;
    const auto link = Query<IMasterItemLink>(item);
    if (!link || !link->GetMasterItemUID()) return kNotMasterItemError;
    const auto hierarchy = Query<IHierarchy>(item);
    if (!hierarchy) return kFailure;
    // The value names what the item is to be released from, and each kind has its own command; any
    // other value fails.
    const auto from = call.Required(p_From, As::kEnumeration);
    if (!from) return call.Error();

    const UIDRef spread{item.database, hierarchy->GetSpreadUID()};
    if (*from == c_MasterSpread) return NewCommand(kDetachFromMasterCmdBoss, item).Set<IUIDData>(spread).Process();
    if (*from == c_Page) {
        // Here the item travels as command data and not as the command's item list, unlike in the
        // detach command above.
        return NewCommand(kRemoveMasterOverrideCmdBoss).Set<IUIDListData>(item).Set<IUIDData>(spread).Process();
    }
    if (*from != c_TextFrame) return kFailure;
    // Unlinking acts on the text content of the frame, so an item without text is reported as a
    // missing object.
    const auto text = Utils<ITextLookupUtils>()->QueryTextContent(call.Object());
    return text ? NewCommand(kUnlinkTextFrameCmdBoss, GetUIDRef(text)).Process() : kScriptMissingObjectError;
}

}  // namespace PageItemHandlers
