#include "host/objectmodel/ISession.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ISpreadTargetItem.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/selection/frames/FrameContentSuite.h"

namespace {

UIDRef TargetItem() {
    const auto context = QuerySession<IActiveContext>();
    const auto selection = context ? context->QuerySetting(IID_ICONTEXTSELECTION, /*inherited=*/false) : nullptr;
    const auto target = Query<ISpreadTargetItem>(selection);
    return target ? target->GetTargetItem() : UIDRef();
}

/// The fitting options of the one item that a spread selection is aimed at.
class FrameContentSuiteSpreadCSB final : public FrameContentSuite<kFailure> {
public:
    using FrameContentSuite::FrameContentSuite;

    bool CanApplyFrameFittingOptions() const override {
        const UIDRef item = TargetItem();
        return item.uid && FrameContent()->CanApplyFrameFittingOptions(item);
    }

    std::optional<FrameFittingOptions> GetFrameFittingOptions() const override {
        const UIDRef item = TargetItem();
        return item.uid ? FrameContent()->GetFrameFittingOptions(item) : std::nullopt;
    }

    ErrorCode SetFrameFittingOptions(const FrameFittingOptions& options) override {
        const UIDRef item = TargetItem();
        return item.uid ? FrameContent()->SetFrameFittingOptions(item, options, /*applyNow=*/true) : kFailure;
    }

    ErrorCode ClearFrameFittingOptions() override {
        const UIDRef item = TargetItem();
        return item.uid && HasFittingAttributes(this) ? FrameContent()->ClearFrameFittingOptions(item) : kFailure;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(FrameContentSuiteSpreadCSB, kFrameContentSuiteSpreadCSBImpl);
