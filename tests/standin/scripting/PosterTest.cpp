/*
 * Runs the real runner program on the poster example in a temporary folder, then checks its
 * answers, its drawing against the one in docs, and the README's quotations against the example
 * script. The fixture plays the script anew for each test that uses it, so each finds its own
 * fresh build folder.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/BuildPaths.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace testing;

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// A line of SVG with its numbers taken out, since their last digits depend on the maths library.
struct Markup {
    std::string text;
    std::vector<double> numbers;

    // Copies characters to the text until strtod reads a number, which goes to the list instead:
    // x="12.5" gives the text x="" and the number 12.5.
    explicit Markup(const std::string& line) {
        for (const char* at = line.c_str(); *at;) {
            char* end = nullptr;
            const double number = std::strtod(at, &end);
            if (end == at) {
                // No number starts here, so one character is copied and the scan moves on.
                text += *at++;
            } else {
                numbers.push_back(number);
                at = end;
            }
        }
    }
};

class Poster : public Test {
protected:
    Poster() {
        std::filesystem::create_directory(folder / "build");
        // The script names its files relative to the working directory, so env -C sends them to
        // the temporary folder.
        run = RunProcess({"env", "-C", folder.Path(), RunnerPath(), SourcePath("examples/poster.jsonl")});
    }

    TemporaryFolder folder;
    ProcessResult run;
};

TEST_F(Poster, PlaysWithoutComplaintAndUndoesTheReflow) {
    EXPECT_THAT(run, FieldsAre(0, Each(Not(HasSubstr("asserts")))));

    // The row of 470 points of houses and 48 of gaps is centred on 720, and then grows by 90.
    ASSERT_GE(run.lines.size(), 7u);
    // Counts answers from the end and takes the second bound, the left one. Growing by 90 about
    // the centre moves it by 45, from 574 to 529.
    const auto barnsLeftEdge = [&](std::size_t fromEnd) {
        return nlohmann::json::parse(run.lines[run.lines.size() - fromEnd])["value"][1].get<double>();
    };
    EXPECT_EQ(barnsLeftEdge(7), 574);
    EXPECT_EQ(barnsLeftEdge(5), 529);
    EXPECT_EQ(barnsLeftEdge(3), 574);
}

TEST_F(Poster, IsWhatTheReadmeShowsAlsoOnceOpenedAgain) {
    std::ofstream(folder / "again") << R"({"op":"open","file":"build/poster.document"})" << '\n'
                                    << R"({"op":"draw","file":"again.svg"})";
    EXPECT_EQ(RunProcess({"env", "-C", folder.Path(), RunnerPath(), "again"}).exitCode, 0);
    const auto drawn = LinesOf(folder / "build/poster.svg");
    // Both drawings come from the same machine, so they must agree exactly.
    EXPECT_EQ(LinesOf(folder / "again.svg"), drawn);

    SCOPED_TRACE("If the new picture is right: ./dev run && cp build/poster.svg docs/");
    const auto shown = LinesOf(SourcePath("docs/poster.svg"));
    ASSERT_EQ(drawn.size(), shown.size());
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const Markup actual(drawn[index]), expected(shown[index]);
        ASSERT_EQ(actual.text, expected.text) << "line " << index + 1;
        ASSERT_THAT(actual.numbers, Pointwise(DoubleNear(1e-4), expected.numbers)) << "line " << index + 1;
    }
}

TEST(Readme, QuotesTheExample) {
    auto quoted = LinesOf(SourcePath("README.md"));
    std::erase_if(quoted, [](const std::string& line) { return !line.starts_with(R"({"op")"); });
    // An empty list is a subset of anything, hence the first condition.
    EXPECT_THAT(quoted, AllOf(Not(IsEmpty()), IsSubsetOf(LinesOf(SourcePath("examples/poster.jsonl")))));
}

}  // namespace
