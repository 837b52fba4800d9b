#pragma once

#include <cstdint>

#include "host/plugins/FvFile.h"

/// The kinds of file that the host knows, by what they hold.
namespace FileTypeRegistry {

/// Object styles exported to a file of their own.
inline constexpr int32_t kExportedObjectStylesFileType = 300;

/// 0 for a file of no kind that the host knows.
int32_t GetFileTypeInfoIDForFile(const FvFile& file);

}  // namespace FileTypeRegistry
