/*
 * Stores one flag, whether the item is a graphic frame, and works out everything about the content
 * from the item's first child whenever it is asked, so no second copy has to be kept in step with
 * the hierarchy.
 */
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/text/TextIDs.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class GraphicFrameData final : public CVoUnknown<IGraphicFrameData> {
public:
    using CVoUnknown::CVoUnknown;

    bool IsGraphicFrame() const override { return isGraphicFrame_; }
    void SetGraphicFrame(bool isGraphicFrame) override { Store(isGraphicFrame_, isGraphicFrame); }
    bool HasContent() const override { return Content().Exists(); }

    UID GetTextContentUID() const override {
        const UIDRef content = Content();
        return GetClass(content) == kTextContentBoss ? content.uid : kInvalidUID;
    }

    bool AllowsContentTypeChange() const override {
        // The class is only looked at when there is a child; an empty frame may change at once.
        return !HasContent() || GetClass(Content()) == kPlaceholderItemBoss;
    }

    void ReadWrite(IVoStream& stream) { stream.XferBool(isGraphicFrame_); }

private:
    // Without children, GetChildUID(0) gives kInvalidUID, so the reference names nothing.
    UIDRef Content() const { return {GetDataBase(this), Sibling<IHierarchy>()->GetChildUID(0)}; }

    bool isGraphicFrame_ = false;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(GraphicFrameData);
