#include "libs/publiclib/files/WResourceAccess.h"

#include "host/objectmodel/Assert.h"

namespace {

/// Made on first use, because it is set while the library is being loaded.
WBaseResourceAccess::ResourceFileInfo& ModuleResourceFile() {
    static WBaseResourceAccess::ResourceFileInfo info;
    return info;
}

}  // namespace

WResourceAccess::WResourceAccess() : WBaseResourceAccess(&ModuleResourceFile()) {}

void WResourceAccess::SetResourceFile(const FvFile& file) {
    ResourceFileInfo& info = ModuleResourceFile();
    Verify(info.useCount <= 0, "SetResourceFile: Cannot set a  global resource file; The current one is in use/open");
    info = {.file = file};
}
