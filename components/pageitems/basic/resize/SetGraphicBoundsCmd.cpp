/*
 * Hands a rectangle from the command's data to a placed graphic, as a command without a broadcast.
 */
#include "host/commands/Command.h"
#include "host/geometry/IGraphicBounds.h"
#include "host/geometry/IRectData.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

/// Stores its `IRectData` as the inner rectangle of one placed graphic. It broadcasts nothing.
class SetGraphicBoundsCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        RestartIfAsked();
        Verify(Items().Length() == 1, "SetGraphicBoundsCmd only operates on 1 page item at a time");
        const auto graphic = Query<IGraphicBounds>(Items().First());
        // An item without graphic bounds is passed over without an error, whereas missing
        // rectangle data fails the command.
        if (!graphic) return;
        const auto* bounds = Sibling<IRectData>();
        if (!bounds) return Fail();
        graphic->SetBounds(bounds->Get());
    }

    VoString CreateName() const override { return "Resize"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(SetGraphicBoundsCmd, kSetGraphicBoundsCmdImpl);
