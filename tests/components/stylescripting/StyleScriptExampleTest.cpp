#include <fstream>
#include <nlohmann/json.hpp>

#include "runner/Runner.h"
#include "support/BuildPaths.h"
#include "support/SessionFixture.h"

namespace {

using StyleScriptExample = SessionFixture;

/// The example that makes and changes styles and groups: each request that changes something is one undo step, and
/// reading changes nothing.
TEST_F(StyleScriptExample, EachChangeIsOneStep) {
    Runner runner;
    std::ifstream script(SourcePath("examples/styles.jsonl"));
    ASSERT_TRUE(script);
    int changes = 0;
    for (std::string line; std::getline(script, line);) {
        if (line.empty() || line.front() == '#') continue;
        const auto request = nlohmann::json::parse(line);
        const std::string op = request["op"];
        const int before = UndoCount();
        const auto answer = nlohmann::json::parse(runner.Play(line).value().json);
        EXPECT_EQ(answer["ok"], true) << line << answer;
        EXPECT_FALSE(answer.contains("asserts")) << line << answer;
        if (op == "new") continue;
        const bool isChange = op == "set" || op == "call";
        const int expected = op == "undo" ? before - 1 : before + (isChange ? 1 : 0);
        EXPECT_EQ(UndoCount(), expected) << line;
        changes += isChange;
    }
    EXPECT_GE(changes, 10);
}

}  // namespace
