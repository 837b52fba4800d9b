/*
 * Carries the offset of a relative move and the flag that makes `MoveRelativeCmd` notify before it
 * shifts the items. `SetOffset` changes the offset alone, so a flag given through `Set` stays in
 * force.
 */
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/transform/IMoveRelativeCmdData.h"

namespace {

class MoveRelativeCmdData final : public CVoUnknown<IMoveRelativeCmdData> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(VoPoint offset, bool notifyFirst) override {
        offset_ = offset;
        notifyFirst_ = notifyFirst;
    }
    VoPoint GetOffset() const override { return offset_; }
    bool GetFlag() const override { return notifyFirst_; }
    void SetOffset(VoPoint offset) override { offset_ = offset; }

private:
    VoPoint offset_;
    bool notifyFirst_ = false;
};

}  // namespace

DEFINE_IMPLEMENTATION(MoveRelativeCmdData, kMoveRelativeCmdDataImpl);
