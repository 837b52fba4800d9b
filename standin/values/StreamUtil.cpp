#include "host/values/StreamUtil.h"

#include "database/MemoryStream.h"
#include "host/items/StoredGraphicData.h"
#include "host/objectmodel/InterfacePtr.h"

namespace {

struct OwnedBytes {
    std::string bytes;
};

/// Reads a copy of its own, so that the stream outlives changes to what it was made from.
class OwnedReadStream final : private OwnedBytes, public ReadStream {
public:
    explicit OwnedReadStream(std::string bytes) : OwnedBytes{std::move(bytes)}, ReadStream(OwnedBytes::bytes) {}
};

}  // namespace

std::shared_ptr<IVoStream> StreamUtil::CreatePointerStreamRead(std::string_view bytes) {
    return std::make_shared<ReadStream>(bytes);
}

std::shared_ptr<IVoStream> StreamUtil::CreateOwnedStreamRead(std::string bytes) {
    return std::make_shared<OwnedReadStream>(std::move(bytes));
}

std::shared_ptr<IVoStream> StreamUtil::CreateDBStreamRead(IDataBase* database, UID uid) {
    const auto block = database && uid ? Query<IDataBlock>(database, uid) : nullptr;
    if (!block) return nullptr;
    const std::vector<uint8_t>& bytes = block->Get();
    return CreateOwnedStreamRead(std::string(bytes.begin(), bytes.end()));
}
