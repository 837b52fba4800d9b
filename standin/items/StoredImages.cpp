/*
 * Stores a graphic's preview as a chain of objects and reads from it. The graphic names a proxy by
 * UID; the proxy holds kind and rotation, and names a block of bytes. Attach builds that chain,
 * and ImageUtils follows it as far as the proxy to answer questions. The preview's own bytes are
 * not what OpenImageStream returns: it uses the proxy's kind as a condition and then reads through
 * the link.
 */
#include "items/StoredImages.h"

#include "host/objectmodel/Utils.h"
#include "host/placing/LinkInfo.h"
#include "host/placing/Links.h"
#include "host/values/IVoStream.h"
#include "host/values/StreamUtil.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"

namespace {

class GraphicProxy final : public CVoUnknown<IGraphicProxy> {
public:
    using CVoUnknown::CVoUnknown;

    UID GetProxyDataUID() const override { return proxy_; }
    void SetProxyDataUID(UID proxy) override { Store(proxy_, proxy); }
    // Transferred as an object and not as a reference, the way a hierarchy transfers the children
    // it owns.
    void ReadWrite(IVoStream& stream) { stream.XferObject(proxy_); }

private:
    UID proxy_;
};

class GraphicProxyData final : public CVoUnknown<IGraphicProxyData> {
public:
    using CVoUnknown::CVoUnknown;

    ProxyKind GetKind() const override { return kind_; }
    int16_t GetRotation() const override { return rotation_; }
    void Set(ProxyKind kind, int16_t rotation) override {
        // Setting the same pair again does not mark the object as changed.
        if (kind == kind_ && rotation == rotation_) return;
        // One call covers both fields, and comes before either is altered.
        PreDirty();
        kind_ = kind;
        rotation_ = rotation;
    }
    void ReadWrite(IVoStream& stream) {
        stream.XferAs<int32_t>(kind_);
        stream.XferInt16(rotation_);
    }

private:
    ProxyKind kind_ = ProxyKind::kNone;
    int16_t rotation_ = 0;
};

/// Names the preview's block, which goes with it.
class ProxyBlockName final : public CVoUnknown<IAttrUIDData> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(UID block) override { Store(block_, block); }
    const UID& Get() const override { return block_; }
    void ReadWrite(IVoStream& stream) { stream.XferObject(block_); }

private:
    UID block_;
};

class DataBlock final : public CVoUnknown<IDataBlock> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(std::vector<uint8_t> bytes) override { Store(bytes_, bytes); }
    const std::vector<uint8_t>& Get() const override { return bytes_; }
    void ReadWrite(IVoStream& stream) {
        const std::size_t count = stream.XferCount(bytes_.size(), 1);
        // When writing, the count is already the vector's size; when reading, the vector needs
        // room before the bytes arrive.
        if (stream.IsReading()) bytes_.assign(count, 0);
        stream.XferBytes(bytes_.data(), count);
    }

private:
    std::vector<uint8_t> bytes_;
};

// Goes from the graphic to its proxy's data. The result is null when the graphic has no
// IGraphicProxy or nothing with the data is found under the UID.
InterfacePtr<IGraphicProxyData> QueryProxyData(const UIDRef& graphic) {
    const auto proxy = Query<IGraphicProxy>(graphic);
    return proxy ? Query<IGraphicProxyData>(graphic.database, proxy->GetProxyDataUID()) : nullptr;
}

/// Rotations come from the preview; the bytes of a picture of pixels, from the file that the graphic's link embeds.
class ImageUtils final : public CVoUnknown<IImageUtils> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode GetImageRotation(const UIDRef& graphic, int16_t& degrees) const override {
        const auto data = QueryProxyData(graphic);
        // On failure the caller's degrees are left as they were.
        if (!data) return kFailure;
        degrees = data->GetRotation();
        return kSuccess;
    }

    std::shared_ptr<IVoStream> OpenImageStream(const UIDRef& graphic) const override {
        const auto data = QueryProxyData(graphic);
        // A graphic without a preview, or with one of another kind, gives no stream even if its
        // link embeds a file.
        if (!data || (data->GetKind() != ProxyKind::kPixels && data->GetKind() != ProxyKind::kLayeredPixels)) {
            return nullptr;
        }
        const Utils<ILinkUtils> links;
        // Each step needs the one before it, and a null at any point runs through to a null
        // result.
        const auto link = links ? Query<ILink>(graphic.database, links->FindLink(graphic)) : nullptr;
        const auto resource = link ? Query<ILinkResource>(graphic.database, link->GetResourceUID()) : nullptr;
        const auto bytes = resource ? resource->ReadEmbeddedData() : std::nullopt;
        // The stream gets its own copy of the bytes. Embedded data that is present but empty still
        // gives a stream.
        return bytes ? StreamUtil::CreateOwnedStreamRead(std::string(bytes->begin(), bytes->end())) : nullptr;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(GraphicProxy);
DEFINE_HOST_IMPLEMENTATION(GraphicProxyData);
DEFINE_HOST_IMPLEMENTATION(ProxyBlockName);
DEFINE_HOST_IMPLEMENTATION(DataBlock);
DEFINE_HOST_IMPLEMENTATION(ImageUtils);

void StoredImages::Attach(const UIDRef& graphic, std::vector<uint8_t> bytes, ProxyKind kind, int16_t rotation) {
    // The objects are made from the far end, as each must exist before the next can name it. The
    // graphic is pointed at the proxy last, when kind, rotation and block are set. After attaching
    // with rotation 90, GetImageRotation gives 90.
    IDataBase* database = graphic.database;
    const UID block = database->NewUID("DataBlock"_class);
    Query<IDataBlock>(database, block)->Set(std::move(bytes));
    const UID proxy = database->NewUID("GraphicProxy"_class);
    Query<IGraphicProxyData>(database, proxy)->Set(kind, rotation);
    Query<IAttrUIDData>(database, proxy)->Set(block);
    Query<IGraphicProxy>(graphic)->SetProxyDataUID(proxy);
}
