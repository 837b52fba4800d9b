#include <optional>
#include <vector>

#include "host/commands/Command.h"
#include "host/items/IClassIDListData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/adornments/IPageItemAdornmentList.h"
#include "pageitems/basic/support/Broadcast.h"

namespace {

using List = IPageItemAdornmentList;
using Operation = void (List::*)(ClassID);

/// Applies an operation to every listed item, for the class in `IClassIDData` and then those in `IClassIDListData`.
/// Each further run of the same command takes back the run before it.
template <Operation kOperation, Operation kInverse>
class BasePageItemAdornmentCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        DoNotify();
        if (!adornments_) adornments_ = CollectAdornments();
        const auto lists = ItemsWith<List>();
        for (const ClassID adornment : *adornments_) {
            for (List* list : lists) (list->*next_)(adornment);
        }
        next_ = next_ == kOperation ? kInverse : kOperation;
    }
    void DoNotify() override { Broadcast(*this, IID_IPAGEITEMADORNMENTLIST); }
    VoString CreateName() const override { return "Modify Frame Options"; }

    std::vector<ClassID> CollectAdornments() const {
        std::vector<ClassID> adornments = Data<IClassIDListData>().Get();
        if (const ClassID single = Data<IClassIDData>().Get()) adornments.insert(adornments.begin(), single);
        return adornments;
    }

    std::optional<std::vector<ClassID>> adornments_;
    Operation next_ = kOperation;
};

using AddPageItemAdornmentCmd = BasePageItemAdornmentCmd<&List::AddAdornment, &List::RemoveAdornment>;
using RemovePageItemAdornmentCmd = BasePageItemAdornmentCmd<&List::RemoveAdornment, &List::AddAdornment>;
using AddPageItemHandleAdornmentCmd = BasePageItemAdornmentCmd<&List::AddHandleAdornment, &List::RemoveHandleAdornment>;
using RemovePageItemHandleAdornmentCmd =
    BasePageItemAdornmentCmd<&List::RemoveHandleAdornment, &List::AddHandleAdornment>;

}  // namespace

DEFINE_IMPLEMENTATION(AddPageItemAdornmentCmd, kAddPageItemAdornmentCmdImpl);
DEFINE_IMPLEMENTATION(RemovePageItemAdornmentCmd, kRemovePageItemAdornmentCmdImpl);
DEFINE_IMPLEMENTATION(AddPageItemHandleAdornmentCmd, kAddPageItemHandleAdornmentCmdImpl);
DEFINE_IMPLEMENTATION(RemovePageItemHandleAdornmentCmd, kRemovePageItemHandleAdornmentCmdImpl);
