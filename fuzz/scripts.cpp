// Plays any text as a script for the runner, one request a line, in a session of its own and without files.

#include <fstream>
#include <sstream>

#include "objectmodel/Session.h"
#include "runner/Runner.h"
#include "support/BuildPaths.h"
#include "support/FuzzHost.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzedPlugIn();
    std::stringstream example;
    example << std::ifstream(SourcePath("examples/poster.jsonl")).rdbuf();
    const std::string sample(SampleScript());

    // The whole of each, and pieces of a few lines that begin with a document.
    std::vector<std::string> seeds{sample, example.str()};
    for (const std::string& script : {sample, example.str()}) {
        std::vector<std::string> lines;
        std::istringstream in(script);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line[0] == '{' && line.find(R"("op":"new")") == std::string::npos)
                lines.push_back(line);
        }
        for (std::size_t start = 0; start < lines.size(); start += 3) {
            std::string seed = R"({"op":"new"})"
                               "\n";
            for (std::size_t index = start; index < std::min(start + 3, lines.size()); ++index)
                seed += lines[index] + '\n';
            seeds.push_back(seed);
        }
    }
    SeedCorpus(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Session session(FuzzedPlugIn());
    Runner runner(Runner::Files::kRefused);
    PlayLines(runner, {reinterpret_cast<const char*>(data), size});
    return 0;
}
