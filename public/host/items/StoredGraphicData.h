#pragma once

#include <vector>

#include "host/attributes/Attribute.h"
#include "host/items/ItemIDs.h"
#include "host/placing/PlacingIDs.h"

/// On an object of a database that is nothing but bytes.
using IDataBlock = IValueData<std::vector<uint8_t>, IID_IDATABLOCK>;

/// On a graphic whose content the document holds.
class IStoredDataLink : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTOREDDATALINK;

    /// An `IDataBlock`, or none.
    virtual UID GetDataUID() const = 0;
};

/// On a graphic that has a preview.
class IGraphicProxy : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGRAPHICPROXY;

    /// An object that carries `IID_IGRAPHICPROXYDATA` and names an `IDataBlock` in its `IAttrUIDData`; or none.
    virtual UID GetProxyDataUID() const = 0;
};
