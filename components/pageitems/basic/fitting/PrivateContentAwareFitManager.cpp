/*
 * Decides whether a content-aware fit is possible for a selection and starts the command that does
 * it. A request is either explicit or made by default, and the second kind has to pass stricter
 * tests, one of which is a flag that callers set and clear on this object.
 */
#include <algorithm>

#include "host/commands/CmdUtils.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IPlaceGunUtils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/fitting/Frames.h"
#include "pageitems/fitting/IFrameContentFacade.h"
#include "pageitems/fitting/IFrameContentUtils.h"
#include "pageitems/fitting/IPrivateContentAwareFitManager.h"

namespace {

class PrivateContentAwareFitManager final : public CVoUnknown<IPrivateContentAwareFitManager> {
public:
    using CVoUnknown::CVoUnknown;

    bool CanContentAwareFit(const UIDList& items, bool explicitRequest) const override {
        if (const Utils<IPrivateScriptUtils> scripting; scripting && scripting->IsRebuildingDocument()) return false;
        const UIDList contents = Utils<IFrameContentUtils>()->CollectFramesWithFittableContent(items);
        // One frame that qualifies is enough, so a yes does not mean that the whole list can be
        // fitted.
        return std::ranges::any_of(CollectFramesAndContent(contents),
                                   [&](const UIDRef& frame) { return Qualifies(frame, explicitRequest); });
    }

    ErrorCode ContentAwareFit(const UIDList& items, bool explicitRequest) override {
        NewCommand command(kContentAwareFitCmdBoss, items);
        command.Set<IBoolData>(explicitRequest);
        // CanContentAwareFit is not consulted here. If the command could not be created, the
        // global error code tells why.
        return command ? command.Process() : ErrorUtils::VoGetGlobalErrorCode();
    }

    // The flag does not count its callers: after two calls of SetFlag a single ClearFlag lifts it.
    // Explicit requests ignore it.
    void SetFlag() override { suppress_ = true; }
    void ClearFlag() override { suppress_ = false; }

private:
    /// A fitting by default leaves frames alone that have a fitting of their own.
    bool Qualifies(const UIDRef& frame, bool explicitRequest) const {
        const Utils<Facade::IFrameContentFacade> facade;
        if (!facade->HasFrameWithFittableContent(frame) || Utils<IPlaceGunUtils>()->IsHeldByPlaceGun(frame)) {
            return false;
        }
        if (explicitRequest) return true;
        if (suppress_ || !SingleContent(frame).uid) return false;
        // Options that cannot be read as one answer refuse the frame, just like a fitting type
        // other than kNone.
        const auto options = facade->GetFrameFittingOptions(frame);
        return options && options->fittingType == FittingType::kNone;
    }

    bool suppress_ = false;
};

}  // namespace

DEFINE_IMPLEMENTATION(PrivateContentAwareFitManager, kPrivateContentAwareFitManagerImpl);
