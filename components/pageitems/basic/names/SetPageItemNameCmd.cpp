/*
 * Takes the new name from the command's string data, writes it to the listed items that have a
 * name interface and broadcasts the change. Items without that interface are passed over without
 * an error.
 */
#include <ranges>

#include "host/commands/Command.h"
#include "host/items/IPageItemName.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/support/Broadcast.h"

namespace {

/// Gives every listed item the same name.
class SetPageItemNameCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        if (!Verify(HasItems(), "SetPageItemNameCmd got bad item list!")) return;
        const VoString& name = Data<IStringData>().Get();
        for (const auto& item : ItemsWith<IPageItemName>() | std::views::reverse) item->SetPageItemName(name);
    }

    void DoNotify() override {
        // `Do` gives up on an empty list, so the list is tested again before anything is
        // broadcast.
        if (HasItems()) Broadcast(*this, IID_IPAGEITEMNAME, ChangedItemsWith<IPageItemName>(Items()));
    }

    VoString CreateName() const override { return "#SetPageItemNameCmd"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(SetPageItemNameCmd, kSetPageItemNameCmdImpl);
