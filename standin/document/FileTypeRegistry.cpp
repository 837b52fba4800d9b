#include "host/plugins/FileTypeRegistry.h"

// This host writes documents, which the registry does not type, and no files of exported object styles: it knows no
// kind of file yet.
int32_t FileTypeRegistry::GetFileTypeInfoIDForFile(const FvFile&) { return 0; }
