/*
 * Finds files by climbing from the running executable: /r/out/debug/tests/unit gives /r/out/debug
 * for module and runner, and /r for sources.
 */
#include "support/BuildPaths.h"

#include <filesystem>

namespace {

std::filesystem::path BuildFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path(); }

}  // namespace

std::string ModulePath() { return BuildFolder() / "libpageitems.so"; }

std::string RunnerPath() { return BuildFolder() / "pagehost"; }

std::string SourcePath(const std::string& relative) { return BuildFolder().parent_path().parent_path() / relative; }
