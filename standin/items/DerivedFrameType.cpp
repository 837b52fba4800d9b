#include "host/items/IFrameType.h"
#include "host/items/IGraphicFrameData.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "objectmodel/HostImplementation.h"

namespace {

class DerivedFrameType final : public CVoUnknown<IFrameType> {
public:
    using CVoUnknown::CVoUnknown;

    FrameType GetFrameType() const override {
        const auto& frame = *Sibling<IGraphicFrameData>();
        // Most frames are empty, and text content is content.
        if (!frame.HasContent()) return frame.IsGraphicFrame() ? FrameType::kEmptyGraphic : FrameType::kUnassigned;
        if (const UID text = frame.GetTextContentUID())
            return IsEmptyText(text) ? FrameType::kEmptyText : FrameType::kText;
        return frame.AllowsContentTypeChange() ? FrameType::kGraphicWithPlaceholder : FrameType::kGraphicWithContent;
    }

private:
    /// Whether the story holds nothing but the character that ends it.
    bool IsEmptyText(UID content) const {
        const auto text = Query<ITextFrameAutoSizeData>(GetDataBase(this), content);
        const auto story = text ? text->QueryTextModel() : nullptr;
        return !story || story->GetTotalLength() <= 1;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(DerivedFrameType);
