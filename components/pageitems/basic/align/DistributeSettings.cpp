#include "host/commands/Command.h"
#include "host/notify/ISubject.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/align/AlignCommands.h"

namespace {

class DistributeOffsetData final : public CVoUnknown<IDistributeOffsetData> {
public:
    using CVoUnknown::CVoUnknown;

    bool IsOffsetEnabled() const override { return enabled_; }
    void SetOffsetEnabled(bool enabled) override { Store(enabled_, enabled); }
    VoReal GetOffset() const override { return offset_; }
    void SetOffset(VoReal offset) override { Store(offset_, offset); }

    void ReadWrite(IVoStream& stream) {
        stream.XferBool(enabled_);
        stream.XferReal(offset_);
    }

private:
    bool enabled_ = false;
    VoReal offset_ = 0;
};

using DistributeSpaceOffsetData = DistributeOffsetData;

/// Changes the record that its `IDistributeSpaceFlagData` names.
class OffsetRecordCmd : public Command {
public:
    using Command::Command;

private:
    virtual void Change(IDistributeOffsetData& record) const = 0;

    void Do() final {
        if (const auto record = QuerySessionPreferences<IDistributeOffsetData>(RecordIID())) Change(*record);
    }

    // One change ID serves both commands.
    void DoNotify() final {
        if (const auto workspace = QuerySessionPreferences<ISubject>()) {
            workspace->ModelChange({kSetDistributeOffsetCmdBoss, RecordIID(), this});
        }
    }

    VoIID RecordIID() const { return IIDOf(Data<IDistributeSpaceFlagData>().Get()); }
};

class SetDistributeOffsetCmd final : public OffsetRecordCmd {
public:
    using OffsetRecordCmd::OffsetRecordCmd;

private:
    void Change(IDistributeOffsetData& record) const override { record.SetOffset(Data<IRealData>().Get()); }
    VoString CreateName() const override { return "Set_Distribute_Value"; }
};

class SetDistributeOffsetStateCmd final : public OffsetRecordCmd {
public:
    using OffsetRecordCmd::OffsetRecordCmd;

private:
    void Change(IDistributeOffsetData& record) const override { record.SetOffsetEnabled(Data<IBoolData>().Get()); }
    VoString CreateName() const override { return "Set_Distribute_State"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(DistributeOffsetData, kDistributeOffsetDataImpl);
DEFINE_IMPLEMENTATION(DistributeSpaceOffsetData, kDistributeSpaceOffsetDataImpl);
DEFINE_IMPLEMENTATION(SetDistributeOffsetCmd, kSetDistributeOffsetCmdImpl);
DEFINE_IMPLEMENTATION(SetDistributeOffsetStateCmd, kSetDistributeOffsetStateCmdImpl);
