#include "host/commands/Command.h"
#include "host/items/IGraphicFrameData.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

/// Says of every listed frame whether it is meant to hold content.
class SetGraphicFrameDataCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const bool isGraphicFrame = Data<IBoolData>().Get();
        for (const auto& frame : ItemsWith<IGraphicFrameData>()) frame->SetGraphicFrame(isGraphicFrame);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(SetGraphicFrameDataCmd, kSetGraphicFrameDataCmdImpl);
