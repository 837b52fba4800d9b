#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/values/IVoStream.h"

#include "host/plugins/FvFile.h"
#include "host/values/ErrorCode.h"

class IDataBase;

/// A file could not be opened, read or written.
inline constexpr ErrorCode kFileOpenError = 0x113;

namespace StreamUtil {

/// Reads bytes that outlive the stream.
std::shared_ptr<IVoStream> CreatePointerStreamRead(std::string_view bytes);

/// Reads bytes that it keeps.
std::shared_ptr<IVoStream> CreateOwnedStreamRead(std::string bytes);

/// Reads the bytes of the `IDataBlock` that `uid` names, as they are when the stream opens; nil for anything else.
std::shared_ptr<IVoStream> CreateDBStreamRead(IDataBase* database, UID uid);

/// A stream to a file, which replaces the file whole when it is closed, and leaves it as it was when it is not; nil
/// when the file cannot be written. `mode`, `type` and `creator` are for hosts that keep them; this one does not.
std::shared_ptr<IVoStream> CreateFileStreamWrite(const FvFile& file, int32_t mode, uint32_t type, uint32_t creator);

/// A stream of what the file holds when it opens; nil when it cannot be read.
std::shared_ptr<IVoStream> CreateFileStreamRead(const FvFile& file, int32_t mode, uint32_t type, uint32_t creator);

}  // namespace StreamUtil
