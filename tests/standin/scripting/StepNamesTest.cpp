/*
 * Collects the step names written in the module's sources and checks that each one translates to
 * readable words, then checks the names that undo and redo answer through the runner. The first
 * part works on source text with regular expressions, so a new way of writing a name needs a
 * pattern here before its keys are checked.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "host/values/Translation.h"
#include "runner/Runner.h"
#include "support/BuildPaths.h"
#include "support/SessionFixture.h"

namespace {

using namespace testing;

/// Each name key that the module gives a step, and the file that gives it.
std::map<std::string, std::string> StepNameKeys() {
    // Where a name is written: the body of a method that names a command, the argument of a sequence, and the rows of
    // the tables whose commands take their names from them.
    static const std::regex kNamingBody(
        R"re(\b(CreateName|GetSingleItemName|GetSeveralItemsName|UndoName)\([^)]*\) (const override )?\{)re");
    static const std::regex kNamingCall(
        R"re((?:SequenceContext|AbortableSequence) \w+\("([^"]*)"\)|RunPathfinder\("([^"]*)")re"
        R"re(|\{&O::Set\w+,\s*"([^"]*)"|\{PathfinderOperation::\w+, "([^"]*)"\})re");
    static const std::regex kLiteral(R"re("((?:[^"\\]|\\.)*)")re");

    std::map<std::string, std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourcePath("components"))) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        // Kept in a named variable because the regex iterators below point into it.
        const std::string text = (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
        const std::string file = entry.path().filename().string();
        for (std::sregex_iterator body(text.begin(), text.end(), kNamingBody), end; body != end; ++body) {
            // The match ends just behind the opening brace, so the depth starts at 1. For a body
            // with one inner block it runs 1, 2, 1, 0 and the scan stops behind the closing brace.
            std::size_t at = body->position() + body->length(), depth = 1;
            const std::size_t start = at;
            for (; at < text.size() && depth > 0; ++at) depth += text[at] == '{' ? 1 : text[at] == '}' ? -1 : 0;
            const std::string inside = text.substr(start, at - start);
            // Takes each literal in the body, since a method may choose between several names.
            for (std::sregex_iterator literal(inside.begin(), inside.end(), kLiteral); literal != end; ++literal) {
                // emplace keeps the first file found for a key, so a key used in several files is
                // reported with only one of them.
                keys.emplace((*literal)[1], file);
            }
        }
        for (std::sregex_iterator call(text.begin(), text.end(), kNamingCall), end; call != end; ++call) {
            // Each alternative of the pattern has its own group, and only the one that matched
            // holds a name.
            for (std::size_t group = 1; group < call->size(); ++group) {
                if ((*call)[group].matched) keys.emplace((*call)[group], file);
            }
        }
    }
    return keys;
}

/// Capitalised words, and the small words between them.
bool IsInWords(const std::string& text) {
    // The whole text must match, starting with a capital. Abbreviations such as SVG pass, as do
    // hyphenated pairs with both halves capitalised; digits, underscores and a capital inside a
    // word do not.
    static const std::regex kWords(
        R"re((?:[A-Z][a-z]*|[A-Z]+s?|[A-Z][a-z]+-[A-Z][a-z]+)(?: (?:[A-Za-z][a-z]*|[A-Z]+s?|[A-Z][a-z]+-[A-Z][a-z]+))*)re");
    return std::regex_match(text, kWords);
}

TEST(StepNames, EveryKeyOfTheModuleHasItsWords) {
    const auto keys = StepNameKeys();
    // The scan sees what it should: a plain name, a key, names of each pattern.
    for (const char* key :
         {"Align", "#SetPageItemNameCmd", "kSetFlexAttributes", "Move Object Styles", "TransformRotateItem",
          "Union Path", "Set Image Type Export Option", "kUnlockAllOnSpreadSequence"}) {
        EXPECT_TRUE(keys.contains(key)) << key;
    }
    for (const auto& [key, file] : keys) {
        // A key such as kSetFlexAttributes that came back untranslated would fail the match.
        const std::string words = Translated(VoString(key.c_str())).ToUTF8();
        EXPECT_TRUE(IsInWords(words)) << key << " from " << file << " reads " << words;
    }
    // Raw keys and joined words must be rejected, or the loop above could pass without any
    // translation.
    EXPECT_FALSE(IsInWords("kSetFlexAttributes"));
    EXPECT_FALSE(IsInWords("Set_Distribute_Value"));
    EXPECT_FALSE(IsInWords("#SetPageItemNameCmd"));
    EXPECT_FALSE(IsInWords("Set SVG ExportType Export Option"));
}

class StepNamesOfTheRunner : public SessionFixture {
protected:
    Runner runner;
};

TEST_F(StepNamesOfTheRunner, UndoAndRedoAnswerInWords) {
    // The order matters: the second line stores the new rectangle as box, and the third refers to
    // it as $box.
    for (const char* line :
         {R"({"op":"new"})", R"({"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"box"})",
          R"({"op":"set","on":"$box","id":"Name","value":"box"})"}) {
        ASSERT_TRUE(runner.Play(line).value().ok) << line;
    }
    // Undo takes back the latest step, the naming, and not the creation before it. Redo then
    // answers with the same name.
    EXPECT_EQ(runner.Play(R"({"op":"undo"})").value().json, R"({"ok":true,"value":"Set Item Name"})");
    EXPECT_EQ(runner.Play(R"({"op":"redo"})").value().json, R"({"ok":true,"value":"Set Item Name"})");
}

}  // namespace
