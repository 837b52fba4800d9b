#include "host/drawing/DrawingIDs.h"
#include "host/objectmodel/Services.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/adornments/IPageItemAdornmentList.h"

namespace {

constexpr ClassID kGlobalHandles[] = {kGlobalToolHandleAdornmentBoss, kGlobalConstraintHandleAdornmentBoss,
                                      kLiveShapeModeHandleAdornmentBoss};

/// Lists the handles that every selected item has, without any item storing them.
class GlobalAdornmentStartupShutdown final : public CVoUnknown<IStartupShutdownService> {
public:
    using CVoUnknown::CVoUnknown;

    void Startup() override { ForEachHandle(&IPageItemAdornmentList::AddHandleAdornment); }
    void Shutdown() override { ForEachHandle(&IPageItemAdornmentList::RemoveHandleAdornment); }

private:
    static void ForEachHandle(void (IPageItemAdornmentList::*change)(ClassID)) {
        const auto list = QuerySession<IPageItemAdornmentList>(IID_IGLOBALADORNMENTLIST);
        if (!list) return;
        for (const ClassID handle : kGlobalHandles) ((*list).*change)(handle);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(GlobalAdornmentStartupShutdown, kGlobalAdornmentStartupShutdownImpl);
