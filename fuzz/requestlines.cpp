// Reads any text as one request line both ways: what the plain reader takes, the full parser must read the same.

#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runner/LineValues.h"
#include "support/FuzzHost.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::vector<std::string> seeds;
    std::istringstream lines{std::string(SampleScript())};
    for (std::string line; std::getline(lines, line);) seeds.push_back(line);
    SeedCorpus(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    LineValues plain;
    if (!plain.ReadPlain(line)) return 0;
    // Both tell a whole number from one with a fraction, and keep the order of the keys.
    const Json full = Json::parse(line, nullptr, false);
    LineValues parsed;
    if (!full.is_discarded()) parsed.Take(full);
    if (full.is_discarded() || !(plain.Root() == parsed.Root())) {
        std::cerr << "the plain reader misread " << line << '\n';
        std::abort();
    }
    return 0;
}
