/*
 * Keeps one flag that says whether an item is visible, and transfers it with the item. An item
 * that was never told otherwise is visible.
 */
#include "host/items/IVisible.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class Visible final : public CVoUnknown<IVisible> {
public:
    using CVoUnknown::CVoUnknown;

    bool IsVisible() const override { return visible_; }
    void SetVisible(bool visible) override { Store(visible_, visible); }

    void ReadWrite(IVoStream& stream) { stream.XferBool(visible_); }

private:
    bool visible_ = true;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(Visible);
