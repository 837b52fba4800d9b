#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/transform/ITranslateCmdData.h"

namespace {

class TranslateCmdData final : public CVoUnknown<ITranslateCmdData> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(const Transform::TransformOrigin& from, const Transform::TransformOrigin& to) override {
        locations_ = {from, to};
    }
    const Locations& Get() const override { return locations_; }

private:
    Locations locations_;
};

}  // namespace

DEFINE_IMPLEMENTATION(TranslateCmdData, kTranslateCmdDataImpl);
