/*
 * Keeps a stored list of the objects registered with it, and makes the command that deletes its
 * own object.
 */
#include "host/commands/CmdUtils.h"
#include "host/items/ItemIDs.h"
#include "host/placing/IScrapItem.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class ScrapItem final : public CVoUnknown<IScrapItem> {
public:
    using CVoUnknown::CVoUnknown;

    void Register(UID object) override {
        if (IsRegistered(object)) return;
        // Marked as changed before the change itself, and only when there is one.
        PreDirty();
        registered_.Append(object);
    }
    void Unregister(UID object) override {
        if (!IsRegistered(object)) return;
        PreDirty();
        std::erase(registered_.UIDs(), object);
    }
    bool IsRegistered(UID object) const override { return registered_.Contains(object); }

    InterfacePtr<ICommand> CreateDeleteCommand() const override {
        return NewCommand(kDeleteCmdBoss, GetUIDRef(this)).Get();
    }

    // Stored as references, not as owned objects, so DeleteWithOwned does not go on to them.
    void ReadWrite(IVoStream& stream) { registered_.ReadWriteXferReference(stream); }

private:
    UIDList registered_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ScrapItem);
