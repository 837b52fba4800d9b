#pragma once

#include "host/database/UIDRef.h"
#include "host/document/IDocumentLayer.h"

/// A child of a spread: it holds the pages, or the guides or the items of one document layer, whose settings it shares.
class ISpreadLayer : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISPREADLAYER;

    virtual void Set(UID documentLayer, bool isGuideLayer) = 0;

    virtual UID GetDocumentLayerUID() const = 0;
    InterfacePtr<IDocumentLayer> QueryDocumentLayer() const {
        return Query<IDocumentLayer>(GetDataBase(this), GetDocumentLayerUID());
    }

    virtual bool IsGuideLayer() const = 0;

    virtual VoString GetName() const = 0;
    virtual UID GetColorUID() const = 0;
    virtual bool IsVisible() const = 0;
    virtual bool IsLocked() const = 0;
};
