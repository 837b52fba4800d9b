#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/values/IVoStream.h"

class IDataBase;

namespace StreamUtil {

/// Reads bytes that outlive the stream.
std::shared_ptr<IVoStream> CreatePointerStreamRead(std::string_view bytes);

/// Reads bytes that it keeps.
std::shared_ptr<IVoStream> CreateOwnedStreamRead(std::string bytes);

/// Reads the bytes of the `IDataBlock` that `uid` names, as they are when the stream opens; nil for anything else.
std::shared_ptr<IVoStream> CreateDBStreamRead(IDataBase* database, UID uid);

}  // namespace StreamUtil
