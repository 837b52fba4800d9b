/*
 * Pairs the commands that rearrange object styles with their implementations and data. Commands on
 * a single style mostly take the UID and string rows, those on several take a list of names, or a
 * position with a remap. The IDs do not always match their implementations by name:
 * kMoveObjectStyleCmdBoss runs kMoveObjectStylesCmdImpl, while kMoveObjectStyleCmdImpl belongs to
 * the move to an index.
 */
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

namespace {

// Shared by the moves of styles and of groups. The move to an index does without it and takes a
// plain integer.
constexpr InterfaceRow kPosition{IID_ISTYLEPOSITIONDATA, "StylePositionData"_impl};
constexpr InterfaceRow kRemap{IID_ISTYLEREMAPDATA, "StyleRemapData"_impl};
// kReplaceObjectStylesCmdBoss also has a StringListData row, but under IID_IOLDOBJECTSTYLEDATA, so
// code that looks for this interface will not find the old styles there.
constexpr InterfaceRow kNames{IID_ISTRINGLISTDATA, "StringListData"_impl};

}  // namespace

// The commands that copy, move, sort and redefine object styles, and unlink page items from them.
const BossTable kObjectStyleTreeCommandBosses{
    CommandBoss(kDuplicateObjectStyleCmdBoss, kDuplicateObjectStyleCmdImpl, {kUIDData, kStringData}),
    CommandBoss(kDuplicateObjectStylesCmdBoss, kDuplicateObjectStylesCmdImpl, {kNames}),
    CommandBoss(kDuplicateObjectStyleGroupCmdBoss, kDuplicateObjectStyleGroupCmdImpl),
    CommandBoss(kMoveObjectStyleToIndexCmdBoss, kMoveObjectStyleCmdImpl, {kUIDData, kStringData, kIntData}),
    CommandBoss(kMoveObjectStyleCmdBoss, kMoveObjectStylesCmdImpl, {kPosition, kRemap}),
    CommandBoss(kMoveObjectStyleGroupCmdBoss, kMoveObjectStyleGroupCmdImpl, {kPosition, kRemap}),
    CommandBoss(kCopyToObjectStyleGroupCmdBoss, kCopyToObjectStyleGroupCmdImpl, {kUIDData}),
    CommandBoss(kSortObjectStyleCmdBoss, kSortObjectStyleCmdImpl, {kIntData}),
    CommandBoss(kReplaceObjectStylesCmdBoss, kReplaceObjectStylesCmdImpl,
                {kUIDData,
                 kStringData,
                 {IID_INEWOBJECTSTYLEDATA, "StringData"_impl},
                 {IID_IOLDOBJECTSTYLEDATA, "StringListData"_impl}}),
    CommandBoss(kUnlinkObjectStyleCmdBoss, kUnlinkObjectStyleCmdImpl, {kUIDData, kStringData}),
    CommandBoss(kBreaklinkWithObjectStylesCmdBoss, kBreaklinkWithObjectStylesCmdImpl, {kUIDData, kStringData, kNames}),
    CommandBoss(kUpdateNamedGridForObjectStyleCmdBoss, kUpdateNamedGridForObjectStyleCmdImpl,
                {kUIDData, {IID_INAMEDGRIDUIDDATA, "UIDData"_impl}}),
};
