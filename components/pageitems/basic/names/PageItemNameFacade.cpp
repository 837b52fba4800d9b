/*
 * Reads and changes the name of a page item given by reference. Reads go straight to the item's
 * name interface, with an empty string or false when it has none, while a change runs as a
 * command.
 */
#include "host/commands/CmdUtils.h"
#include "host/items/IPageItemName.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/state/IPageItemNameFacade.h"

namespace {

class PageItemNameFacade final : public CVoUnknown<Facade::IPageItemNameFacade> {
public:
    using CVoUnknown::CVoUnknown;

    VoString GetName(const UIDRef& item) const override {
        const auto name = Query<IPageItemName>(item);
        return name ? name->GetPageItemName() : VoString();
    }

    VoString GetDefaultName(const UIDRef& item) const override {
        const auto name = Query<IPageItemName>(item);
        return name ? name->GetDefaultNameForObject() : VoString();
    }

    ErrorCode SetName(const UIDRef& item, const VoString& name) const override {
        NewCommand command(kSetPageItemNameCmdBoss, item);
        if (!Verify(command, "nameCmd != nil")) return kFailure;
        // The name travels in the command's string data, and the caller gets the result of
        // processing the command.
        return command.Set<IStringData>(name).Process();
    }

    bool GetNameFlag(const UIDRef& item) const override {
        const auto name = Query<IPageItemName>(item);
        // False means either that the item has no name interface or that its name may not be
        // changed.
        return name && name->CanBeRenamed();
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemNameFacade, kPageItemNameFacadeImpl);
