#include <dlfcn.h>

#include "libs/publiclib/files/WResourceAccess.h"
#include "libs/publiclib/plugins/PlugIn.h"

namespace {

constinit PlugIn plugIn;

/// The library is its own resource file.
[[gnu::constructor]] void AttachToProcess() {
    Dl_info library;
    if (dladdr(&plugIn, &library)) WResourceAccess::SetResourceFile(FvFile(library.dli_fname));
}

}  // namespace

IPlugIn* GetPlugIn() { return &plugIn; }
