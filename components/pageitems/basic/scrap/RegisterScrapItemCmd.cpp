/*
 * Registers an object with a scrap item, or removes it again. Do checks the input and finds the
 * scrap item, and the virtual Change makes the one call that differs between the two commands.
 */
#include "host/commands/Command.h"
#include "host/commands/CommandData.h"
#include "host/placing/IScrapItem.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

/// Registers the object in its `IUIDData` with its one item.
class RegisterScrapItemCmd : public Command {
public:
    explicit RegisterScrapItemCmd(IVoUnknown* boss) : Command(boss, Undoability::kAutoUndo) {}

private:
    void Do() final {
        Verify(Items().Length() == 1, "RegisterScrapItemCmd - item list must contain only one item.");
        const auto* data = Sibling<IUIDData>();
        if (!Verify(data, "RegisterScrapItemCmd - missing IUIDData at boss.")) return;
        const UIDRef object = data->Get();
        Verify(object, "RegisterScrapItemCmd - uninitialized UIDData.");
        // Only the UID is passed on to the scrap item, without its database, so both must belong
        // to the same one.
        Verify(object.database == Items().GetDataBase(),
               "RegisterScrapItemCmd - pageitems are from different databases.");
        // An empty list ends the command here, before the first item is read. Further items would
        // be ignored.
        if (!HasItems()) return;

        const auto scrapItem = Query<IScrapItem>(Items().First());
        if (Verify(scrapItem, "RegisterScrapItemCmd - in parameter is not a ScrapItem."))
            Change(*scrapItem, object.uid);
    }

    // The object must not be registered yet.
    virtual void Change(IScrapItem& scrapItem, UID object) const {
        Verify(!scrapItem.IsRegistered(object), "RegisterScrapItemCmd - ScrapItem is already registered.");
        scrapItem.Register(object);
    }
};

// Shares all checks in Do and replaces only the last step.
class UnregisterScrapItemCmd final : public RegisterScrapItemCmd {
public:
    using RegisterScrapItemCmd::RegisterScrapItemCmd;

private:
    // The reverse precondition: the object has to be registered already.
    void Change(IScrapItem& scrapItem, UID object) const override {
        Verify(scrapItem.IsRegistered(object), "RegisterScrapItemCmd - ScrapItem is not registered.");
        scrapItem.Unregister(object);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(RegisterScrapItemCmd, kRegisterScrapItemCmdImpl);
DEFINE_IMPLEMENTATION(UnregisterScrapItemCmd, kUnregisterScrapItemCmdImpl);
