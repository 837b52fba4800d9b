/*
 * Settles, before anything is deleted, whether a deletion may go ahead and which style takes over.
 */
#include "styles/StyleDeletion.h"

#include <algorithm>

#include "host/commands/CommandData.h"
#include "host/styles/StyleIDs.h"

std::optional<UID> ReplacementOfDeleted(const IVoUnknown* command, const UIDList& deleted, ClassID styleClass,
                                        UID root) {
    const auto isStyle = [&](const UIDRef& style) { return style.database && GetClass(style) == styleClass; };
    if (deleted.IsEmpty() || !std::ranges::all_of(deleted, isStyle)) return std::nullopt;
    const auto chosen = Query<IUIDData>(command, IID_IREPLACEMENTSTYLEDATA);
    const UID replacement = chosen && chosen->Get().uid ? chosen->Get().uid : root;
    if (deleted.Contains(root) || deleted.Contains(replacement)) return std::nullopt;
    // With neither a chosen style nor a root, this check is skipped and the result holds
    // `kInvalidUID`, which callers must tell apart from `nullopt`, the refusal.
    if (replacement && !isStyle({deleted.GetDataBase(), replacement})) return std::nullopt;
    return replacement;
}
