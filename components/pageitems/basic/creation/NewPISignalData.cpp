/*
 * Carries a new item and the command behind it to whoever handles the signal.
 */
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/creation/INewPISignalData.h"

namespace {

class NewPISignalData final : public CVoUnknown<INewPISignalData> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(ICommand* command, const UIDRef& item) override {
        // An invalid item is reported but stored all the same.
        Verify(item, "NewPISignalData::Set(): invalid page item uidref");
        command_ = command;
        item_ = item;
    }

    ICommand* GetCommand() const override { return command_; }
    const UIDRef& GetPageItem() const override { return item_; }

private:
    // A plain pointer that holds no reference, so the command must outlive its use here.
    ICommand* command_ = nullptr;
    UIDRef item_;
};

}  // namespace

DEFINE_IMPLEMENTATION(NewPISignalData, kNewPISignalDataImpl);
