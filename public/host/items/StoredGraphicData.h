#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/attributes/Attribute.h"
#include "host/items/ItemIDs.h"
#include "host/placing/PlacingIDs.h"
#include "host/values/ErrorCode.h"

class IVoStream;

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

    /// The graphic owns the object, which goes with it.
    virtual void SetProxyDataUID(UID proxy) = 0;
};

/// What a preview was made from.
enum class ProxyKind : int32_t {
    kNone = 0,
    kPixels = 0x1D01,          ///< An image of pixels, which the host can read again.
    kLayeredPixels = 0x13C01,  ///< The same, with layers.
};

/// On the object that `IGraphicProxy` names: how its preview was made.
class IGraphicProxyData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGRAPHICPROXYDATA;

    virtual ProxyKind GetKind() const = 0;

    /// How far the pixels are to be turned to stand upright, in whole degrees: 0, 90, 180 or -90 for the turns that a
    /// camera notes.
    virtual int16_t GetRotation() const = 0;

    virtual void Set(ProxyKind kind, int16_t rotation) = 0;
};

/// Reads what the host keeps of a placed graphic.
class IImageUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IIMAGEUTILS;

    /// The graphic's rotation in degrees, as its preview notes it; `kFailure` for a graphic without a preview.
    virtual ErrorCode GetImageRotation(const UIDRef& graphic, int16_t& degrees) const = 0;

    /// The bytes of the file that the graphic was placed from, for a preview of pixels; nil when the host has none.
    virtual std::shared_ptr<IVoStream> OpenImageStream(const UIDRef& graphic) const = 0;
};
