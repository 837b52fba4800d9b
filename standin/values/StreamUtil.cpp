#include "host/values/StreamUtil.h"

#include "database/MemoryStream.h"

std::shared_ptr<IVoStream> StreamUtil::CreatePointerStreamRead(std::string_view bytes) {
    return std::make_shared<ReadStream>(bytes);
}
