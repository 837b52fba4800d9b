/*
 * Stores the settings of one layer and streams them field by field.
 */
#include "host/document/IDocumentLayer.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class DocumentLayer final : public CVoUnknown<IDocumentLayer> {
public:
    using CVoUnknown::CVoUnknown;

    const LayerSettings& GetSettings() const override { return settings_; }
    void SetSettings(const LayerSettings& settings) override { Store(settings_, settings); }

    // The order of these calls is the stored layout, so a field that is moved or inserted would
    // misread data already written.
    void ReadWrite(IVoStream& stream) {
        settings_.name.ReadWrite(stream);
        stream.XferReference(settings_.color);
        stream.XferBool(settings_.visible);
        stream.XferBool(settings_.locked);
    }

private:
    LayerSettings settings_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(DocumentLayer);
