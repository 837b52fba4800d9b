#pragma once

#include "host/database/UIDList.h"
#include "host/document/DocumentIDs.h"
#include "host/values/VoString.h"

/// On a document: its layers from back to front. Entry 0 is the layer of the pages, so the user's begin at 1.
class ILayerList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILAYERLIST;
    static constexpr int32_t kFirstUserLayer = 1;

    virtual UIDList GetLayers() const = 0;
    virtual int32_t GetCount() const = 0;

    /// None outside the list.
    virtual UID GetLayerUID(int32_t index) const = 0;

    /// -1 for a layer that is not listed.
    virtual int32_t GetLayerIndex(UID layer) const = 0;

    /// The backmost of the user's layers with that name, or none.
    virtual UID FindByName(const VoString& name) const = 0;

    /// These two change the list alone; the layer commands keep the spreads in step. `index` is the final one.
    virtual void Append(UID layer) = 0;
    virtual void Move(UID layer, int32_t index) = 0;
};
