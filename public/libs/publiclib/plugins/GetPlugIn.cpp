#include <dlfcn.h>

#include <filesystem>

#include "libs/publiclib/files/WResourceAccess.h"
#include "libs/publiclib/plugins/PlugIn.h"

namespace {

constinit PlugIn plugIn;

/// The library is its own resource file.
[[gnu::constructor]] void AttachToProcess() {
    Dl_info library;
    if (!dladdr(&plugIn, &library)) return;
    // The loader gives the name that it was asked for, which may be relative to a folder that the host leaves later.
    std::error_code unknown;
    const std::filesystem::path path = std::filesystem::absolute(library.dli_fname, unknown).lexically_normal();
    WResourceAccess::SetResourceFile(FvFile(unknown ? library.dli_fname : path.string()));
}

}  // namespace

IPlugIn* GetPlugIn() { return &plugIn; }
