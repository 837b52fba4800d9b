/*
 * Combines the paths of several items through pathfinder commands or into a compound path, and
 * releases compound paths again. The two combining methods share one reader that collects and
 * checks the operands, and they then answer with the first item that the command leaves in its
 * list. Releasing works on the call's item alone and can answer with several items.
 */
#include <unordered_set>

#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/geometry/IBoundsData.h"
#include "host/paths/IPathOperationUtils.h"
#include "pageitems/basic/scripting/items/ItemAccess.h"
#include "pageitems/basic/scripting/items/PageItemHandlers.h"

namespace PageItemHandlers {
namespace {

struct Pathfinder {
    PathfinderOperation operation;
    const char* stepName;
};

// Both differences use the same operation and are told apart by the order of the operands alone.
constexpr CodeTable<Pathfinder> kPathfinders{
    {m_IntersectPath, {PathfinderOperation::kIntersect, "Intersect Path"}},
    {m_UnionPath, {PathfinderOperation::kUnion, "Union Path"}},
    {m_DifferencePath, {PathfinderOperation::kDifference, "Difference Path"}},
    {m_ReverseDifferencePath, {PathfinderOperation::kDifference, "Reverse Difference Path"}},
    {m_ExclusiveOrPath, {PathfinderOperation::kExclusiveOr, "Exclusively Or Path"}},
};

/// The item and those of `p_With`, each once: at least two whose paths can be combined.
ErrorOr<UIDList> ReadOperands(ScriptCall& call) {
    const UIDRef item = call.Item();
    if (const ErrorCode error = CheckPlaced(item)) return Failure{error};
    const auto others = call.Required(p_With, As::kObjects);
    if (!others) return Failure{call.Error()};

    UIDList operands = item;
    // Starting with the item itself keeps it from being added again: item 5 with the list 7, 5, 7
    // gives 5, 7.
    std::unordered_set<UID> seen{item.uid};
    for (const auto& object : *others) {
        const UIDRef other = GetUIDRef(object);
        if (const ErrorCode error = CheckPlaced(other)) return Failure{error};
        // A UID is unique only within its database, so this test has to precede the search for
        // duplicates.
        if (other.database != item.database) return Failure{call.Invalid(p_With)};
        if (seen.insert(other.uid).second) operands.Append(other);
    }
    Utils<IPathOperationUtils>()->FilterCombinableItems(operands);
    // Counted after the filter, because it may drop items whose paths cannot be combined. A list
    // that names nothing but the item itself ends here too.
    if (operands.Length() < 2) return Failure{call.Invalid(p_With)};
    return operands;
}

}  // namespace

ErrorCode PathfinderMethod(ScriptCall& call) {
    const auto operands = ReadOperands(call);
    if (!operands) return operands.Error();
    UIDList items = *operands;
    // Turns 5, 7, 9 into 9, 7, 5, so that the last operand takes the role of the first.
    if (call.ID() == m_ReverseDifferencePath) std::ranges::reverse(items.UIDs());

    // The result is used unchecked, so a method ID routed here must have an entry in the table.
    const Pathfinder pathfinder = *kPathfinders.ValueOf(call.ID());
    CmdUtils::SequenceContext sequence(pathfinder.stepName);
    NewCommand command(kPathfinderCmdBoss, std::move(items));
    const ErrorCode error = sequence.End(command.Set<IIntData>(static_cast<int32_t>(pathfinder.operation)).Process());
    // The list is read after processing, when it names the result and no longer the operands.
    return error != kSuccess ? error : call.AnswerItem(command.Get()->GetItemList().First());
}

ErrorCode MakeCompoundPath(ScriptCall& call) {
    const auto operands = ReadOperands(call);
    if (!operands) return operands.Error();
    NewCommand command(kMakeCompoundPathCmdBoss, *operands);
    const ErrorCode error = command.Set<IBoolData>(true).Process();
    return error != kSuccess ? error : call.AnswerItem(command.Get()->GetItemList().First());
}

ErrorCode ReleaseCompoundPath(ScriptCall& call) {
    if (const ErrorCode error = CheckPlaced(call.Item())) return error;
    NewCommand command(kReleaseCompoundPathCmdBoss, call.Item());
    const ErrorCode error = command.Set<IBoundsData>(BoundsCheck::kDefault).Process();
    return error != kSuccess ? error : call.AnswerItems(command.Get()->GetItemList());
}

}  // namespace PageItemHandlers
