/*
 * Checks that a path which is not a plug-in module is refused with one line that names the path
 * and the reason.
 */
#include "objectmodel/Module.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "support/BuildPaths.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Module, WhatIsNoModuleIsRefusedInOneLine) {
    // This is a real library next to the module. It can be loaded, so the refusal comes from the
    // missing entry point.
    const std::string hostLibrary = std::filesystem::path(ModulePath()).replace_filename("libpagehost.so");
    const std::pair<std::string, std::string> cases[] = {
        {SourcePath("missing.so"), "No such file"},
        {SourcePath("CMakeLists.txt"), "invalid ELF header"},
        {hostLibrary, "does not export GetPlugIn"},
    };
    for (const auto& [path, reason] : cases) {
        EXPECT_THAT([&] { Module{path}; },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(path), HasSubstr(reason), Not(HasSubstr("\n")))));
    }
}

}  // namespace
