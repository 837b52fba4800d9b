/*
 * Holds the settings of a guide as one value, which is replaced whole and stored field by field.
 */
#include "host/document/IGuideData.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class GuideData final : public CVoUnknown<IGuideData> {
public:
    using CVoUnknown::CVoUnknown;

    const GuideSettings& GetSettings() const override { return settings_; }
    void SetSettings(const GuideSettings& settings) override { Store(settings_, settings); }

    void ReadWrite(IVoStream& stream) {
        // The order of these calls is the stored format; moving one would make data that is
        // already stored read into the wrong fields.
        stream.XferBool(settings_.horizontal);
        stream.XferReference(settings_.color);
        stream.XferReal(settings_.threshold);
        stream.XferAs<int32_t>(settings_.type);
        stream.XferReal(settings_.growZone);
    }

private:
    GuideSettings settings_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(GuideData);
