/*
 * Stores frame fitting options as attributes, either on the items of the command or, if its one
 * item is a workspace, as defaults for new items. Do picks between the two paths, and both turn
 * the options into attributes with ToAttributes. The items' path first settles the fitting type
 * that auto-fit needs; the defaults' path stores the options as given.
 */
#include <cmath>

#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/INewItemGraphicDefaults.h"
#include "host/commands/Command.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/fitting/FittingAttributes.h"
#include "pageitems/basic/fitting/Frames.h"
#include "pageitems/basic/support/Broadcast.h"
#include "pageitems/fitting/FittingCmdData.h"
#include "pageitems/fitting/IFrameContentFacade.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

namespace {

bool StoresOptions(const UIDRef& item) {
    return IsFrameWithoutText(item) || Has(item, IID_IFRAMEFITTINGOBJECTATTRIBUTELIST);
}

/// Auto-fit needs something to do, so frames that have no fitting type yet get one with it.
FrameFittingOptions WithTypeForAutoFit(FrameFittingOptions options, const UIDList& targets) {
    // Options without auto-fit, or with a type of their own, pass through without reading the
    // targets.
    if (options.autoFit != AutoFit::kOn || options.fittingType != FittingType::kNone) return options;
    const auto stored = Utils<Facade::IFrameContentFacade>()->GetFrameFittingOptions(targets);
    // The targets are asked together, and if they give no answer that counts as having no type.
    if (!stored || stored->fittingType == FittingType::kNone) options.fittingType = FittingType::kFillProportionally;
    return options;
}

ErrorCode StoreOnItems(const UIDList& targets, const FrameFittingOptions& options) {
    const AttributeBossList attributes = ToAttributes(WithTypeForAutoFit(options, targets));
    // With nothing to store, the attribute command is skipped and the call still succeeds.
    return attributes.IsEmpty() ? kSuccess : Utils<IGraphicAttributeUtils>()->ApplyAttributes(attributes, targets);
}

ErrorCode StoreAsDefaults(IDataBase* database, const FrameFittingOptions& options) {
    const auto defaults = Utils<IGraphicAttributeUtils>()->QueryGraphicDefaults<INewItemGraphicDefaults>(database);
    const auto& [left, top, right, bottom] = options.cropAmounts;
    // No command checks these values, and a file cannot hold one that is not finite.
    if (!defaults || !std::isfinite(left + top + right + bottom)) return kFailure;
    defaults->SetDefaults(ToAttributes(options));
    return kSuccess;
}

/// Stores the fitting options that are not mixed. It moves no content.
class SetFittingOptionsCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const FrameFittingOptions& options = Data<ISetFittingOptionsCmdData>().Get();
        UIDList targets = Items().Where(StoresOptions);
        std::ranges::reverse(targets.UIDs());
        if (!targets.IsEmpty()) {
            Fail(StoreOnItems(targets, options));
        } else if (Items().Length() == 1 && Has<IWorkspace>(Items().First())) {
            Fail(StoreAsDefaults(Items().GetDataBase(), options));
        }
    }
    void DoNotify() override { Broadcast(*this, IID_IFITTINGOPTIONS_CHANGE); }
    VoString CreateName() const override { return "Set Frame Fitting Options"; }
};

using SetFittingOptionsCmdData = CValueData<ISetFittingOptionsCmdData>;

}  // namespace

DEFINE_IMPLEMENTATION(SetFittingOptionsCmd, kSetFittingOptionsCmdImpl);
DEFINE_IMPLEMENTATION(SetFittingOptionsCmdData, kSetFittingOptionsCmdDataImpl);
