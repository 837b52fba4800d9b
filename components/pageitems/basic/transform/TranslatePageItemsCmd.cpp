#include "host/commands/Command.h"
#include "host/geometry/Spaces.h"
#include "host/items/LockedItems.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/transform/TransformCommand.h"
#include "pageitems/state/IPageItemLockFacade.h"
#include "pageitems/transform/ITranslateCmdData.h"

namespace {

ErrorCode Unlock(UIDList items) {
    if (HaveLockedItems(items)) FilterUnlockedItems(items);
    return Utils<Facade::IPageItemLockFacade>()->UnlockItems(items);
}

/// Moves the listed items so that one location of the first lands on another. They stay unlocked afterwards.
class TranslatePageItemsCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        if (!HasItems()) return;
        if (const ErrorCode error = Unlock(Items())) return Fail(error);

        const auto& [from, to] = Data<ITranslateCmdData>().Get();
        const VoPoint offset = OnPasteboard(to) - OnPasteboard(from);
        if (offset != VoPoint{}) NewMoveCommand(Items(), offset, BoundsCheck::kNone).Process();
    }

    VoPoint OnPasteboard(const Transform::TransformOrigin& location) const {
        return ResolveLocation(Items().First(), Transform::CoordinateSpace::Pasteboard(), location).front();
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(TranslatePageItemsCmd, kTranslatePageItemsCmdImpl);
