#include "host/document/IGuideData.h"
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/queries/IGuideSelectionUtils.h"

namespace {

class GuideSelectionUtils final : public CVoUnknown<IGuideSelectionUtils> {
public:
    using CVoUnknown::CVoUnknown;

    GuideOrientations GetGuideFlagState(const UIDList& items) const override {
        using enum GuideOrientations;
        GuideOrientations state = kNone;
        for (const UIDRef item : items) {
            const auto guide = Query<IGuideData>(item);
            if (!guide) break;
            const GuideOrientations own = guide->IsHorizontal() ? kHorizontal : kVertical;
            if (state != kNone && state != own) return kBoth;
            state = own;
        }
        return state;
    }

    GuideCounts CountGuidesByFlag(const UIDList& items) const override {
        GuideCounts counts;
        for (const auto& guide : ItemsWith<IGuideData>(items))
            ++(guide->IsHorizontal() ? counts.horizontal : counts.vertical);
        return counts;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(GuideSelectionUtils, kGuideSelectionUtilsImpl);
