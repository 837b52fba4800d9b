#include "objectmodel/Module.h"

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "host/plugins/IPlugIn.h"

Module::Module(const std::string& path) {
    const auto refusal = [](const std::string& reason) { return std::runtime_error("cannot load module " + reason); };

    // A bare name would make the loader search the system's folders. Its messages begin with the path.
    const std::unique_ptr<void, int (*)(void*)> library(
        dlopen(std::filesystem::absolute(path).c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE), dlclose);
    if (!library) throw refusal(dlerror());

    const auto entry = reinterpret_cast<decltype(&GetPlugIn)>(dlsym(library.get(), "GetPlugIn"));
    if (!entry) throw refusal(path + ": it does not export GetPlugIn");
    plugIn_ = entry();
    if (!plugIn_) throw refusal(path + ": it has no plug-in object");
}
