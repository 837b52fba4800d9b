#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "objectmodel/Module.h"
#include "objectmodel/Session.h"
#include "runner/Listing.h"

namespace {

constexpr int kCannotRun = 2;

constexpr std::string_view kUsage = R"(usage: pagehost [--module FILE] [--list]

  --list         print the implementations and boss factories that the module hands to the host
  --module FILE  load this module, not the libpageitems.so beside pagehost
  --help         print this text
)";

struct Options {
    std::filesystem::path module = std::filesystem::read_symlink("/proc/self/exe").replace_filename("libpageitems.so");
    bool help = false;
};

std::optional<Options> Parse(const std::vector<std::string_view>& arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--help") {
            options.help = true;
        } else if (*argument == "--module" && argument + 1 != arguments.end()) {
            options.module = *++argument;
        } else if (*argument != "--list") {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) try {
    const auto options = Parse({argv + 1, argv + argc});
    if (!options) {
        std::cerr << kUsage;
        return kCannotRun;
    }
    if (options->help) {
        std::cout << kUsage;
        return 0;
    }
    const Module module(options->module);
    const Session session(module.PlugIn());
    ListRegistrations(std::cout);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "pagehost: " << error.what() << '\n';
    return kCannotRun;
}
