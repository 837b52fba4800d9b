#pragma once

#include <string>
#include <vector>

struct ProcessResult {
    int exitCode;                    ///< -1 when a signal ended the program.
    std::vector<std::string> lines;  ///< Standard output and standard error together.
};

/// Runs a program, named by the first argument, to its end.
ProcessResult RunProcess(const std::vector<std::string>& arguments);
