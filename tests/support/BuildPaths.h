#pragma once

#include <string>

// Found from the place of the test executable, so that compiled tests don't depend on where the checkout lies.

std::string ModulePath();
std::string RunnerPath();
/// The path of a file of the repository, such as "examples".
std::string SourcePath(const std::string& relative);
