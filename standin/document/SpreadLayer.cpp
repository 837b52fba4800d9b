/*
 * Ties a spread layer to its document layer. Only the UID and the guide flag are stored; name,
 * colour, visibility and lock are looked up in the document layer on each call, so a change there
 * shows without an update here.
 */
#include "host/document/ISpreadLayer.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class SpreadLayer final : public CVoUnknown<ISpreadLayer> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(UID documentLayer, bool isGuideLayer) override {
        Store(documentLayer_, documentLayer);
        Store(isGuideLayer_, isGuideLayer);
    }

    UID GetDocumentLayerUID() const override { return documentLayer_; }
    bool IsGuideLayer() const override { return isGuideLayer_; }
    VoString GetName() const override { return Settings().name; }
    UID GetColorUID() const override { return Settings().color; }
    bool IsVisible() const override { return Settings().visible; }
    bool IsLocked() const override { return Settings().locked; }

    void ReadWrite(IVoStream& stream) {
        stream.XferReference(documentLayer_);
        stream.XferBool(isGuideLayer_);
    }

private:
    const LayerSettings& Settings() const {
        // Answers for a spread layer whose document layer cannot be found. It is static because
        // the function returns a reference, which must outlive the call.
        static const LayerSettings kDefaults;
        const auto layer = QueryDocumentLayer();
        return layer ? layer->GetSettings() : kDefaults;
    }

    UID documentLayer_;
    bool isGuideLayer_ = false;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(SpreadLayer);
