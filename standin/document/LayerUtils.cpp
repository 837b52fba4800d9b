/*
 * Answers two layer questions and keeps no state: the active layer is the one the document's list
 * holds at `kFirstUserLayer`, or null without a list, and an item's layer comes from its
 * hierarchy.
 */
#include "host/document/IDocument.h"
#include "host/document/ILayerList.h"
#include "host/document/ILayerUtils.h"
#include "host/items/IHierarchy.h"
#include "objectmodel/HostImplementation.h"

namespace {

class LayerUtils final : public CVoUnknown<ILayerUtils> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<IDocumentLayer> QueryActiveLayer(const IDocument* document) const override {
        const auto layers = Query<ILayerList>(document);
        if (!layers) return nullptr;
        return Query<IDocumentLayer>(GetDataBase(document), layers->GetLayerUID(ILayerList::kFirstUserLayer));
    }

    UID GetLayerUID(const IHierarchy* item) const override { return item ? item->GetLayerUID() : kInvalidUID; }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(LayerUtils);
