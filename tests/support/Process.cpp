#include "support/Process.h"

#include <sys/wait.h>

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace {

std::string QuotedForShell(const std::string& word) {
    std::string quoted = "'";
    for (const char letter : word) quoted += letter == '\'' ? "'\\''" : std::string(1, letter);
    return quoted + "'";
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& arguments) {
    std::string command = "exec 2>&1";
    for (const std::string& argument : arguments) command += " " + QuotedForShell(argument);
    FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot run " + command);

    std::vector<std::string> lines;
    std::string line;
    for (int letter; (letter = std::fgetc(output)) != EOF;) {
        if (letter == '\n') {
            lines.push_back(std::exchange(line, {}));
        } else {
            line += static_cast<char>(letter);
        }
    }
    if (!line.empty()) lines.push_back(line);
    const int status = pclose(output);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, lines};
}
