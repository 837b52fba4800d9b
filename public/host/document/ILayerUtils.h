#pragma once

#include "host/document/IDocumentLayer.h"
#include "host/objectmodel/InterfacePtr.h"

class IDocument;
class IHierarchy;

class ILayerUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILAYERUTILS;

    /// Where new items go: the first of the user's layers, while no window has chosen another. Nil for nil.
    virtual InterfacePtr<IDocumentLayer> QueryActiveLayer(const IDocument* document) const = 0;

    /// The item's spread layer. None for nil, and for an item on no spread.
    virtual UID GetLayerUID(const IHierarchy* item) const = 0;
};
