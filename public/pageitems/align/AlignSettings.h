#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/values/VoReal.h"
#include "pageitems/align/AlignIDs.h"

/// The actions of the "align to" menu.
enum class AlignToAction : int32_t {
    kSelection = 0x6503,
    kMargins = 0x6504,
    kPage = 0x6505,
    kSpread = 0x6506,
    kKeyObject = 0x6507,
    kBleed = 0x650A,
};

/// On the session's workspace: what the user aligns to. Change it with `kSetAlignTypeCmdBoss`.
class IActionIDData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IACTIONIDDATA;

    virtual void SetActionID(AlignToAction action) = 0;
    virtual AlignToAction GetActionID() const = 0;
};

/// On the session's workspace, once for each `OffsetRecord`: whether the user distributes by a fixed value, and by
/// which, in points. The distribute command does not read it; its callers do.
class IDistributeOffsetData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IDISTRIBUTEOFFSETDATA;

    virtual bool IsOffsetEnabled() const = 0;
    virtual void SetOffsetEnabled(bool enabled) = 0;
    virtual VoReal GetOffset() const = 0;
    virtual void SetOffset(VoReal offset) = 0;
};

enum class OffsetRecord : int16_t { kEdges = 0, kSpaces = 1 };

/// The ID under which the workspace carries a record, and on which its changes are broadcast.
constexpr VoIID IIDOf(OffsetRecord record) {
    return record == OffsetRecord::kSpaces ? IID_IDISTRIBUTESPACEOFFSETDATA : IID_IDISTRIBUTEOFFSETDATA;
}
