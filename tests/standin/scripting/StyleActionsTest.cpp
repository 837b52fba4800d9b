/*
 * Plays JSON lines through a Runner and checks how the "styles" op answers and what it does to the
 * document. The fixture's constructor makes the document, the two styles and the box, and stores
 * them under names such as "$b" that later lines refer to, so the lines depend on their order. The
 * helpers read the state back through further lines of the same kind. The tests compare style
 * names, the box's applied style and the undo count before and after. The last two tests play
 * refused lines and expect none of the three to move.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runner/Runner.h"
#include "support/SessionFixture.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace testing;
using Json = nlohmann::json;

/// What the styles panel does, played through the runner on a document with two styles, "b" applied to a box.
class StyleActions : public SessionFixture {
protected:
    // "b" is created before "a", so a sort has something to change. Each "as" must have been
    // played before a line uses that name with "$". A constructor cannot hold ASSERT macros, which
    // return, so a failed line is only reported here and the test goes on.
    StyleActions() {
        for (const char* line : {
                 R"({"op":"new"})",
                 R"({"op":"call","on":"$doc","id":"Create","class":"ObjectStyle","with":{"Name":"b"},"as":"b"})",
                 R"({"op":"call","on":"$doc","id":"Create","class":"ObjectStyle","with":{"Name":"a"},"as":"a"})",
                 R"({"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"box"})",
                 R"({"op":"set","on":"$box","id":"AppliedObjectStyle","value":"$b"})",
             }) {
            EXPECT_EQ(Play(line)["ok"], true) << line;
        }
    }

    // Parses the answer, so that tests can look up "ok", "value" and "message" by key.
    Json Play(const std::string& line) { return Json::parse(runner.Play(line).value().json); }

    /// Scripts may not read the properties of the root style.
    std::string NameOf(const Json& style) {
        // A style arrives as a string that serves as the "on" of the next line, so it is spliced
        // in as it is.
        const Json answer = Play(R"({"op":"get","on":")" + style.get<std::string>() + R"(","id":"Name"})");
        // An answer without "value" counts as the root style, so a refused read also gives
        // "[None]".
        return answer.value("value", "[None]");
    }

    /// The names of the document's styles, in order.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        const Json all = Play(R"({"op":"all","on":"$doc","class":"ObjectStyle"})");
        for (const auto& style : all["value"]) names.push_back(NameOf(style));
        return names;
    }

    // Takes two lines: the first gets the style from the box, the second, in NameOf(), its name.
    std::string AppliedName() { return NameOf(Play(R"({"op":"get","on":"$box","id":"AppliedObjectStyle"})")["value"]); }

    std::string File(const char* name) const { return (folder / name).string(); }

    // One runner serves the whole test, which is why names stored by the constructor still work in
    // the test body. Being a member, it exists before the constructor's body plays its first line.
    Runner runner;
    TemporaryFolder folder;
};

TEST_F(StyleActions, EachChangesItsStylesInOneStep) {
    // Counted after the constructor's own lines, so that only the style actions show in the
    // difference.
    const int steps = UndoCount();
    EXPECT_EQ(Play(R"({"op":"styles","do":"sort"})")["ok"], true);
    // The four bracketed styles come first; behind them "a" and "b" have changed places, as "b"
    // was created first.
    EXPECT_THAT(Names(),
                ElementsAre("[None]", "[Normal Graphics Frame]", "[Normal Text Frame]", "[Normal Grid]", "a", "b"));

    // The box takes the replacement, given by name or as the style.
    EXPECT_EQ(Play(R"({"op":"styles","do":"delete","names":["$b"],"using":"a","keep":true})")["ok"], true);
    EXPECT_THAT(Names(), Not(Contains("b")));
    EXPECT_EQ(AppliedName(), "a");
    // Here "names" is a plain string, not a list. The box wears "a" at this point and falls back
    // to the root style.
    EXPECT_EQ(Play(R"({"op":"styles","do":"unlink","names":"a"})")["ok"], true);
    EXPECT_EQ(AppliedName(), "[None]");
    // Sort, delete and unlink make one step each; the reads in between add none.
    EXPECT_EQ(UndoCount(), steps + 3);

    // The first undo takes back the unlinking, the second the deletion, which returns "b" and its
    // use on the box together.
    Play(R"({"op":"undo"})");
    EXPECT_EQ(AppliedName(), "a");
    Play(R"({"op":"undo"})");
    EXPECT_EQ(AppliedName(), "b");
}

TEST_F(StyleActions, StylesTravelThroughFiles) {
    // The styles file gets "a" alone, while the saved document holds both styles. The next checks
    // rest on that difference.
    EXPECT_EQ(Play(R"({"op":"styles","do":"export","names":["$a"],"file":")" + File("styles") + "\"}")["ok"], true);
    EXPECT_EQ(Play(R"({"op":"save","file":")" + File("document") + "\"}")["ok"], true);

    // From here on $doc is a new document, so an "a" found in it can only have come from the
    // import.
    Play(R"({"op":"new"})");
    EXPECT_EQ(Play(R"({"op":"styles","do":"import","file":")" + File("styles") + "\"}")["ok"], true);
    EXPECT_THAT(Names(), AllOf(Contains("a"), Not(Contains("b"))));
    // A second load of the same styles adds copies under new names.
    EXPECT_EQ(Play(R"({"op":"styles","do":"load","clash":2,"file":")" + File("document") + "\"}")["ok"], true);
    // Four bracketed styles with "a" and "b" make six, so a seventh name shows that a clashing
    // style came in as a copy.
    EXPECT_THAT(Names(), AllOf(Contains("a"), Contains("b"), SizeIs(Gt(6u))));
}

TEST_F(StyleActions, WhatNamesNoStyleIsRefused) {
    // The style goes but the name "$a" stays known to the runner, which gives the list below a
    // reference to a deleted style. It is a step of its own, so it comes before the count.
    Play(R"({"op":"call","on":"$a","id":"Delete"})");
    const int steps = UndoCount();
    // Each line is paired with a fragment its message must contain. The list's type is spelled out
    // because the nested braces alone would give the loop nothing to deduce a pair from.
    for (const auto& [line, fault] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"({"op":"styles","do":"fly"})", "\"do\" must be"},
             {R"({"op":"styles","do":"delete","names":["$box"]})", "full path"},
             {R"({"op":"styles","do":"delete","names":["$a"]})", "deleted"},
             {R"({"op":"styles","do":"delete","names":["$b"],"keep":3})", "true or false"},
             {R"({"op":"styles","do":"load","clash":7,"file":"x"})", "clash"},
             {R"({"op":"styles","do":"import","file":"no such file"})", R"("file": "no such file" does not exist)"},
         }) {
        const Json answer = Play(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_THAT(answer["message"].get<std::string>(), HasSubstr(fault)) << line;
    }
    EXPECT_EQ(UndoCount(), steps);
    EXPECT_EQ(AppliedName(), "b");
}

TEST_F(StyleActions, NamesAreCheckedBeforeAnythingChanges) {
    Play(R"({"op":"call","on":"$doc","id":"Create","class":"ObjectStyleGroup","with":{"Name":"G"},"as":"g"})");
    // This style gets no "as", so the lines below can reach it by name or path only.
    Play(R"({"op":"call","on":"$g","id":"Create","class":"ObjectStyle","with":{"Name":"in"}})");
    const std::string kept = File("kept");
    // The file has to exist before the refused exports, which aim at the same path: its unchanged
    // text shows that they did not write to it.
    ASSERT_EQ(Play(R"({"op":"styles","do":"export","names":["a"],"file":")" + kept + "\"}")["ok"], true);
    // Opens the file anew at each call, so it sees what is on disk then. Inserting into the
    // temporary stream returns that same stream type, which lets str() follow.
    const auto contents = [&] { return (std::ostringstream() << std::ifstream(kept).rdbuf()).str(); };
    const std::string exported = contents();
    const std::vector<std::string> names = Names();
    const int steps = UndoCount();

    // The text stops right after "names":, so a case has to add its list and the closing brace.
    // The underscore is there because export is a keyword.
    const std::string export_ = R"({"op":"styles","do":"export","file":")" + kept + R"(","names":)";
    // The lines are std::string here, since those built on export_ are temporaries that the list
    // must own. The first case puts the valid "a" before the unknown name: were names handled one
    // by one, "a" would be gone when the second is refused.
    for (const auto& [line, fault] : std::initializer_list<std::pair<std::string, const char*>>{
             {R"({"op":"styles","do":"delete","names":["a","Nope"]})", R"("names": no style has the full path "Nope")"},
             {R"({"op":"styles","do":"delete","names":["[None]"]})", R"("[None]" cannot be deleted)"},
             {R"({"op":"styles","do":"delete","names":["[Normal Graphics Frame]"]})", "cannot be deleted"},
             {R"({"op":"styles","do":"delete","names":["[Normal Text Frame]"]})", "cannot be deleted"},
             {R"({"op":"styles","do":"delete","names":["G"]})", R"("G" is a style group, not a style)"},
             {R"({"op":"styles","do":"delete","names":["in"]})", R"(full path "in"; a style in a group)"},
             {R"({"op":"styles","do":"delete","names":["b"],"using":"Nope"})", R"("using": no style has)"},
             {R"({"op":"styles","do":"delete","names":["b"],"using":"$g"})", R"("using": "G" is a style group)"},
             {R"({"op":"styles","do":"delete","names":["a","b"],"using":"$b"})",
              R"("b" is one of the styles to delete)"},
             {R"({"op":"styles","do":"delete"})", R"("names" is missing)"},
             {export_ + R"(["Nope"]})", R"(full path "Nope")"},
             {R"({"op":"styles","do":"replace","names":["Nope"],"using":"a"})", R"(full path "Nope")"},
             {R"({"op":"styles","do":"replace","names":["b"],"using":"Nope"})", R"(full path "Nope")"},
             {R"({"op":"styles","do":"replace","names":["b"]})", R"("using" is missing)"},
             {R"({"op":"styles","do":"unlink","names":["Nope"]})", R"(full path "Nope")"},
             {R"({"op":"styles","do":"load","names":["b"],"file":"x"})", R"("load" takes no "names")"},
             {R"({"op":"styles","do":"sort","using":"b"})", R"("sort" takes no "using")"},
         }) {
        const Json answer = Play(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_THAT(answer.value("message", ""), HasSubstr(fault)) << line;
        EXPECT_FALSE(answer.contains("asserts")) << line;
    }
    // The refusals together leave no step, the same styles in the same order, the box's style and
    // the exported file as they were.
    EXPECT_EQ(UndoCount(), steps);
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(AppliedName(), "b");
    EXPECT_EQ(contents(), exported);

    // A style in a group goes by its full path.
    EXPECT_EQ(Play(R"({"op":"styles","do":"delete","names":["G\uE00Bin"],"using":"a"})")["ok"], true);
    EXPECT_EQ(UndoCount(), steps + 1);
}

}  // namespace
