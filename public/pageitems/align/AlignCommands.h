#pragma once

#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/objectmodel/ISession.h"
#include "pageitems/align/AlignSettings.h"
#include "pageitems/align/AlignTypes.h"

using IDistributeSpacingData = IValueData<VoReal, IID_IDISTRIBUTESPACINGDATA>;
/// Despite its name, true means to distribute evenly and not by the spacing.
using IDistributeUseSpacingData = IValueData<bool, IID_IDISTRIBUTEUSESPACINGDATA>;
/// On `kSetDistributeOffsetCmdBoss`, beside an `IRealData`, and `kSetDistributeOffsetStateCmdBoss`, beside an
/// `IBoolData`.
using IDistributeSpaceFlagData = IValueData<OffsetRecord, IID_IDISTRIBUTESPACEFLAGDATA>;

// The commands, filled and ready to be processed. They measure stroke bounds on the pasteboard, and fail with the first
// move that fails. A type whose reference does not exist (no key object, no spread) moves nothing.

/// `type` is the number of an `AlignType`. Locked items stay, and stand for the whole selection as the reference.
inline NewCommand NewAlignCommand(UIDList items, int32_t type, const UIDRef& keyObject = {}) {
    return NewCommand(kAlignCmdBoss, std::move(items))
        .Set<IIntData>(type)
        .SetAt<IUIDData>(IID_IALIGNKEYOBJECTDATA, keyObject);
}

/// `type` is the number of a `DistributeType`. With a key object the spacing counts even when `evenly` is set.
inline NewCommand NewDistributeCommand(UIDList items, int32_t type, VoReal spacing, bool evenly,
                                       const UIDRef& keyObject = {}) {
    return NewCommand(kDistributeCmdBoss, std::move(items))
        .Set<IIntData>(type)
        .Set<IDistributeSpacingData>(spacing)
        .Set<IDistributeUseSpacingData>(evenly)
        .SetAt<IUIDData>(IID_IALIGNKEYOBJECTDATA, keyObject);
}

inline NewCommand NewSetAlignToCommand(AlignToAction action) {
    return NewCommand(kSetAlignTypeCmdBoss, GetUIDRef(QuerySessionPreferences<IWorkspace>()))
        .Set<IIntData>(static_cast<int32_t>(action));
}
