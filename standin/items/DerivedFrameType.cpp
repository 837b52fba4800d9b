#include "host/items/IFrameType.h"
#include "host/items/IGraphicFrameData.h"
#include "objectmodel/HostImplementation.h"

namespace {

class DerivedFrameType final : public CVoUnknown<IFrameType> {
public:
    using CVoUnknown::CVoUnknown;

    FrameType GetFrameType() const override {
        const auto& frame = *Sibling<IGraphicFrameData>();
        if (frame.GetTextContentUID()) return FrameType::kText;
        if (!frame.HasContent()) return frame.IsGraphicFrame() ? FrameType::kEmptyGraphic : FrameType::kUnassigned;
        return frame.AllowsContentTypeChange() ? FrameType::kGraphicWithPlaceholder : FrameType::kGraphicWithContent;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(DerivedFrameType);
