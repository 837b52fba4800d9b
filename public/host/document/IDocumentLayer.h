#pragma once

#include "host/document/DocumentIDs.h"
#include "host/objectmodel/IVoUnknown.h"
#include "host/values/VoString.h"

struct LayerSettings {
    VoString name{};
    UID color{};  ///< Of frame edges and handles.
    bool visible = true;
    bool locked = false;

    bool operator==(const LayerSettings&) const = default;
};

/// A layer as the user knows it. It runs through every spread, each of which has two spread layers for it.
class IDocumentLayer : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IDOCUMENTLAYER;

    virtual const LayerSettings& GetSettings() const = 0;
    virtual void SetSettings(const LayerSettings& settings) = 0;

    const VoString& GetName() const { return GetSettings().name; }
    UID GetColorUID() const { return GetSettings().color; }
    bool IsVisible() const { return GetSettings().visible; }
    bool IsLocked() const { return GetSettings().locked; }
};
