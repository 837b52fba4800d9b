#include "host/plugins/FileTypeRegistry.h"

#include "styles/StyleFiles.h"

// Documents are of no type that the registry tells; files of exported styles are known by their header.
int32_t FileTypeRegistry::GetFileTypeInfoIDForFile(const FvFile& file) {
    return StyleFiles::HasHeader(file.GetTString()) ? kExportedObjectStylesFileType : 0;
}
