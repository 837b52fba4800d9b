/*
 * Tests the runner that turns JSON request lines into scripting calls and JSON answers, partly in
 * this process through a Runner, partly by running the program and looking at its output and exit
 * code. In the first kind, lines share state: a line counter, names bound with "as", and "@"
 * numbers handed to objects in the order in which they are first answered. Expected answers quote
 * those numbers and line counts literally, so a line added to a test can shift the ones after it.
 * Smaller tests call the plain line reader, the SVG writer and the tables of names and parameters
 * directly.
 */
#include "runner/Runner.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Dial.h"
#include "host/commands/IErrorStringService.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/values/StreamUtil.h"
#include "runner/LineValues.h"
#include "runner/ScriptNames.h"
#include "runner/Svg.h"
#include "scripting/ScriptTable.h"
#include "support/BuildPaths.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace testing;

// A test gets a runner of its own, so numbering starts at @1 and lines at 1. Comparing whole
// answers as text also fixes the order of their fields.
class Running : public SessionFixture {
protected:
    // For lines that are answered; a blank line or a comment has no answer, and value() would
    // throw.
    std::string Play(const std::string& line) { return runner.Play(line).value().json; }

    // Sends a value through a call and back. The argument is JSON text pasted in as it stands, so
    // a string needs its own quotes. The application is there without a document.
    std::string Echo(const std::string& value) {
        return Play(R"({"op":"call","on":"$app","id":"echo","with":{"With":)" + value + "}}");
    }

    static std::string Value(const std::string& json) { return R"({"ok":true,"value":)" + json + "}"; }

    std::string WithFile(const std::string& op, const char* name) {
        return Play(R"({"op":")" + op + R"(","file":")" + (folder / name).string() + "\"}");
    }

    Runner runner;
    TemporaryFolder folder;
};

TEST_F(Running, ValuesComeBackAsTheyWent) {
    // A string that begins with # is an enumerator, so a text that begins so travels as an object
    // with a "text" field, both ways.
    for (const char* value :
         {"3", "-1.5", "true", "null", R"("näme")", R"("#ANct")", R"({"text":"#1"})", "[1,[2,[]]]"}) {
        EXPECT_EQ(Echo(value), Value(value));
    }
    // Names are accepted but codes come back, and 2.0 loses its fraction. The application gets its
    // number at its first mention and keeps it at the second.
    EXPECT_EQ(Echo(R"(["#CenterAnchor","#None",2.0,"$app","$app"])"), Value(R"(["#ANct","#none",2,"@1","@1"])"));
    // Relies on the line before, which had the application numbered.
    EXPECT_EQ(Echo(R"("@1")"), Value(R"("@1")"));
}

TEST_F(Running, NumbersAndStringsAreWrittenAsTheLibraryWritesThem) {
    // These include the double next above 3, the smallest positive one and a number past the
    // 32-bit integers. The expected text comes from the JSON library, so the two must agree on
    // digits and on when to use an exponent.
    for (const char* value : {"0.1", "1e300", "-1e-7", "3.0000000000000004", "5e-324", "2147483648.5", "1e21"}) {
        EXPECT_EQ(Echo(value), Value(Json(Json::parse(value).get<double>()).dump())) << value;
    }
    // Quotes, backslashes and control characters are escaped on the way out, while the character
    // 7F and the accented letter are written as plain UTF-8 bytes.
    EXPECT_EQ(Echo(R"(["a\"b\\c\u0001\u007f","tab\tand\u00e9"])"),
              Value("[\"a\\\"b\\\\c\\u0001\x7F\",\"tab\\tand\xC3\xA9\"]"));
}

TEST_F(Running, PlainLinesAreReadAsTheFullParserReadsThem) {
    for (const char* line : {
             R"({"op":"get","on":"@2","id":"GeometricBounds"})",
             " {\"a\" : [1, -0, 0, 2.5e3, 1E-2, -7.25, 18446744073709551615, -9223372036854775808] }\t\r",
             R"({"b":[true,false,null,{},[],""],"c":{"d":{"e":[[["x y ~!"]]]}}})",
             R"({"z":1,"a":2,"m":{"z":0,"a":1}})",
             R"({"n":[0.1,-0.0,370.82,-581.27,1234567890.12345,0.0000000000000000000001,3.14159265358979,9.5e-3]})",
             R"({"n":[0.00000000000000000000001,1234567890.123456,0.30000000000000004,1.7976931348623157e308]})",
         }) {
        // The same line goes through both readers and must give equal values. The samples reach
        // the edges: 18446744073709551615 and -9223372036854775808 are still read here, while one
        // step beyond either is among the lines left to the full parser below.
        LineValues plain, full;
        ASSERT_TRUE(plain.ReadPlain(line)) << line;
        const Json parsed = Json::parse(line);
        full.Take(parsed);
        EXPECT_EQ(plain.Root(), full.Root()) << line;
    }
    // What the plain reader leaves to the full parser, which reads it or tells what is wrong with it.
    for (const std::string& line : std::initializer_list<std::string>{
             R"({"a":"\u0041"})",
             "{\"a\":\"n\xC3\xA4me\"}",
             R"({"a":1,"a":2})",
             R"({"a":1e999})",
             R"({"a":1e-400})",
             R"({"a":18446744073709551616})",
             R"({"a":-9223372036854775809})",
             R"({"a":01})",
             R"({"a":1.})",
             R"({"a":.5})",
             R"({"a":+1})",
             R"({"a":1e})",
             R"([1])",
             R"({"a":1} x)",
             R"({"a":tru})",
             R"({"a":1,})",
             R"({"a" 1})",
             "\xEF\xBB\xBF{\"a\":1}",
             "{\"a\":\"\x7F\"}",
             R"({"a":"b)",
             "{\"a\":" + std::string(16, '[') + std::string(16, ']') + "}",
         }) {
        // False does not mean that the line is faulty: the escaped A and the repeated key are
        // among the lines refused here that the full parser can read. It means that the plain
        // reader will not vouch for its own result.
        EXPECT_FALSE(LineValues().ReadPlain(line)) << line;
    }
}

TEST_F(Running, OnlyANumberWithoutFractionOrExponentIsAnInteger) {
    const JsonValues values;
    // The spelling decides, not the value: 7, 7.0 and 7e0 are equal numbers, but just the first is
    // an integer. 2147483648 is one more than a 32-bit integer holds, so it becomes a real
    // although it has no fraction.
    for (const auto& [text, type] : {std::pair{"7", ScriptData::s_integer},
                                     {"7.0", ScriptData::s_real},
                                     {"7e0", ScriptData::s_real},
                                     {"2147483648", ScriptData::s_real}}) {
        const Json number = Json::parse(text);
        LineValues line;
        line.Take(number);
        EXPECT_EQ(values.Read(line.Root()).GetType(), type) << text;
    }
}

TEST_F(Running, StreamsAreBase64AndAssertionsAreAdded) {
    // The three bytes of "Man" make TWFu, and the single y left over makes eQ with two signs of
    // padding. The assertion raised during the call is listed beside the value and does not make
    // the answer a failure.
    EXPECT_EQ(Play(R"({"op":"call","on":"$app","id":"dump","with":{"with":"Many"}})"),
              R"({"ok":true,"value":{"stream":"TWFueQ=="},"asserts":["dumped"]})");
}

TEST_F(Running, AScriptEditsUndoesSavesAndOpens) {
    Play(R"({"op":"new","pages":2,"size":[200,100]})");
    // The document took @1 when it was made, so the dial is @2.
    EXPECT_EQ(Play(R"({"op":"call","on":"$page2","id":"Create","class":"dial","as":"d"})"), Value(R"("@2")"));
    // Several properties in one line, one by its code and one by its name.
    EXPECT_EQ(Play(R"({"op":"set","on":"$d","values":{"read":4,"CodePtag":"x"}})"), R"({"ok":true})");
    // The name and the number mean the same dial, so it is turned twice: 4 + 3 = 7, then 7 + 3 =
    // 10. Both turns are one step to undo, which is why the reading goes back to 4 below and not
    // to 7.
    EXPECT_EQ(Play(R"({"op":"call","on":["$d","@2"],"id":"turn","with":{"By":3}})"), Value("[7,10]"));
    EXPECT_EQ(Play(R"({"op":"undo"})"), Value(R"("Turn")"));
    EXPECT_EQ(Play(R"({"op":"get","on":"$d","id":"read"})"), Value("4"));
    EXPECT_EQ(Play(R"({"op":"redo"})"), Value(R"("Turn")"));
    // The version of the request picks the provider: from 5.0 on the answer would be "new".
    EXPECT_EQ(Play(R"({"op":"get","on":"$d","id":"srvr","version":"4.0"})"), Value(R"("old")"));
    EXPECT_EQ(Play(R"({"op":"get","on":"$d","id":"pdpr"})"), Value(R"("@3")"));
    // Asking again gives the same number, not a new one.
    EXPECT_EQ(Play(R"({"op":"get","on":"$d","id":"pdpr"})"), Value(R"("@3")"));
    // This is the eleventh line that the runner gets in this test, and the message says so.
    EXPECT_EQ(
        Play(R"({"op":"set","on":"$d","id":"read","value":101})"),
        R"({"ok":false,"error":30481,"id":"read","message":"line 11: 'read': the value is out of range (101)."})");
    // Codes have four characters, so a short one is padded with spaces, and the message shows
    // them.
    EXPECT_THAT(Play(R"({"op":"call","on":"$d","id":"turn"})"), HasSubstr("By ('by  '): the parameter is required."));

    Play(R"({"op":"call","on":"$d","id":"Delete"})");
    // Something to recognise the page by after saving and opening.
    Play(R"({"op":"set","on":"$page2","id":"ptag","value":"back"})");
    EXPECT_EQ(Play(R"({"op":"swatch","rgb":[255,0,0]})"), Value(R"("@4")"));
    EXPECT_EQ(WithFile("save", "saved"), R"({"ok":true})");
    Play(R"({"op":"new"})");
    // The new document has one page, so the name $page2 from the first document is gone instead of
    // still leading there.
    EXPECT_THAT(Play(R"({"op":"get","on":"$page2","id":"ptag"})"), HasSubstr("nothing is bound to $page2"));
    // A copy, since the file that was saved is still open.
    std::filesystem::copy_file(folder / "saved", folder / "copy");
    // The document made in between took @5. Numbers run on across documents and are not given out
    // again.
    EXPECT_EQ(WithFile("open", "copy"), Value(R"("@6")"));
    EXPECT_EQ(Play(R"({"op":"get","on":"$page2","id":"ptag"})"), Value(R"("back")"));
    // Besides $None and $Black the document brings back the red swatch that was saved with it.
    EXPECT_EQ(Play(R"({"op":"all","on":"$doc","class":"Swatch"})"), Value(R"(["@7","@8","@9"])"));
    // The first two were numbered by the listing above and keep their numbers; the other three are
    // met for the first time and get the next ones.
    EXPECT_EQ(Echo(R"(["$None","$Black","$Solid","$Dashed","$layer"])"), Value(R"(["@7","@8","@10","@11","@12"])"));
}

TEST_F(Running, ABoundListIsIndexedFromEitherEnd) {
    Play(R"({"op":"new"})");
    Play(R"({"op":"call","on":"$page","id":"Create","class":"Rectangle"})");
    Play(R"({"op":"call","on":"$page","id":"Create","class":"Oval"})");
    ASSERT_EQ(Play(R"({"op":"all","on":"$page","class":"PageItem","as":"items"})"), Value(R"(["@2","@3"])"));
    // Negative indexes count from the end, so -1 is the last element and, in a list of two, -2 the
    // first.
    EXPECT_EQ(Echo(R"(["$items[0]","$items[1]","$items[-1]","$items[-2]"])"), Value(R"(["@2","@3","@3","@2"])"));
    // A name can also be bound to a list of plain values, and an element may itself be a list.
    Play(R"({"op":"call","on":"$app","id":"echo","with":{"With":[1,[2,3]]},"as":"numbers"})");
    EXPECT_EQ(Echo(R"("$numbers[-1]")"), Value("[2,3]"));
    // With two elements the valid indexes run from -2 to 1. The other cases separate a malformed
    // index, a name bound to something other than a list, and a name bound to nothing.
    for (const auto& [name, fault] : {std::pair{"$items[2]", "has 2 elements, so [2] names none"},
                                      {"$items[-3]", "[-3] names none"},
                                      {"$items[x]", "no element"},
                                      {"$items[]", "no element"},
                                      {"$items[0", "no element"},
                                      {"$items[0]]", "no element"},
                                      {"$page[0]", "$page is no list"},
                                      {"$nothing[0]", "nothing is bound to $nothing"}}) {
        EXPECT_THAT(Echo("\"" + std::string(name) + "\""), HasSubstr(fault)) << name;
    }
}

TEST_F(Running, SaveAndDrawTakeTheirDocumentAndAnOpenFileIsNotOpenedTwice) {
    // Bound to a name because the document made below becomes the current one.
    Play(R"({"op":"new","size":[200,100],"as":"first"})");
    Play(R"({"op":"call","on":"$page","id":"Create","class":"Rectangle"})");
    Play(R"({"op":"new","size":[300,100]})");
    const auto path = [&](const char* name) { return (folder / name).string(); };
    EXPECT_EQ(Play(R"({"op":"save","on":"$first","file":")" + path("first") + "\"}"), R"({"ok":true})");
    EXPECT_EQ(Play(R"({"op":"draw","on":"$first","file":")" + path("first.svg") + "\"}"), R"({"ok":true})");
    EXPECT_EQ(WithFile("draw", "newest.svg"), R"({"ok":true})");
    const auto text = [&](const char* name) {
        return (std::ostringstream() << std::ifstream(folder / name).rdbuf()).str();
    };
    // The view reaches 18 points beyond the page on each side, with its origin at the page's
    // centre: -100 - 18 = -118, and 200 + 36 = 236. The widths differ, 200 against 300, so the box
    // tells which document was drawn.
    EXPECT_THAT(text("first.svg"), HasSubstr(R"(viewBox="-118 -68 236 136")"));
    EXPECT_THAT(text("newest.svg"), HasSubstr(R"(viewBox="-168 -68 336 136")"));
    EXPECT_THAT(Play(R"({"op":"save","on":"$page","file":")" + path("page") + "\"}"), HasSubstr("must be a document"));

    // The open document answers, under both spellings of its path, and what is bound follows it.
    EXPECT_EQ(Play(R"({"op":"open","file":")" + path("first") + "\"}"), Value(R"("@1")"));
    EXPECT_EQ(Play(R"({"op":"open","file":")" + (folder / "." / "first").string() + "\"}"), Value(R"("@1")"));
    // The rectangle belongs to the first document, so this shows that $page moved back to it when
    // it was opened again.
    EXPECT_EQ(Play(R"({"op":"all","on":"$page","class":"PageItem"})"), Value(R"(["@2"])"));
}

TEST_F(Running, ASwatchAnswersItsNameAndColour) {
    Play(R"({"op":"new"})");
    // No name is given for the swatch itself; "orange" is the runner's name for it, and its own
    // name is made from the colour.
    Play(R"({"op":"swatch","rgb":[255,128,0],"as":"orange"})");
    for (const auto& [line, answer] :
         {std::pair{R"({"op":"get","on":"$orange","id":"ColorValue"})", Value("[255,128,0]")},
          {R"({"op":"get","on":"$orange","id":"Name"})", Value(R"("R=255 G=128 B=0")")},
          {R"({"op":"get","on":"$Black","id":"ColorValue"})", Value("[0,0,0]")},
          {R"({"op":"get","on":"$None","id":"ColorValue"})", Value("[]")},
          {R"({"op":"get","on":"$None","id":"Name"})", Value(R"("None")")}}) {
        EXPECT_EQ(Play(line), answer) << line;
    }
    EXPECT_THAT(Play(R"({"op":"set","on":"$orange","id":"ColorValue","value":[0,0,0]})"), HasSubstr("only be read"));
}

TEST_F(Running, AFaultyLineIsAnsweredWithItsNumberAndItsFault) {
    // No line here succeeds, so no document is ever opened. That is why the swatch with a valid
    // colour fails for want of $doc, while the one with 256 fails for its colour, and why there is
    // nothing to undo. The hundred thousand brackets must end in an answer, not in an exhausted
    // stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"op":)", "broken"},
        {"\xFF\xFE", "broken"},
        {std::string(100'000, '['), "too deeply"},
        {R"({"op":"new","pages":1e999})", "too large"},
        {"[1]", "JSON object"},
        {R"({"op":"fly"})", "no op"},
        {R"({"op":"get","on":"$app"})", "missing"},
        {R"({"op":"get","on":"$app","id":"Wings"})", "no property"},
        {R"({"op":"get","on":"@0","id":"pare"})", "@0"},
        {R"({"op":"get","on":3,"id":"pare"})", "one object"},
        {R"({"op":"get","on":"$app","id":"pare","version":"4"})", "version"},
        {R"({"op":"new","pages":0})", "pages"},
        {R"({"op":"new","size":[0,100]})", "size"},
        {R"({"op":"swatch","rgb":[0,0,256]})", "rgb"},
        {R"({"op":"swatch","rgb":[0,0,0]})", "$doc"},
        {R"({"op":"undo"})", "nothing to undo"},
        {R"({"op":"new","page":2})", "no field"},
        {R"({"op":"new","as":"$mine"})", "without its $"},
        {R"({"op":"get","on":"$page","id":"pare"})", "begin with"},
        {R"({"op":"get","on":"$app","id":"fillcolor"})", "FillColor"},
        {R"({"op":"set","on":"$app","values":{},"value":1})", "not both"},
        {R"({"op":"call","on":"$app","id":"Create"})", R"(class\" is missing)"},
    };
    // Blank lines and comments get no answer but are counted, so that a number in a message
    // matches the line in the script's file.
    EXPECT_FALSE(runner.Play("  # a comment"));
    EXPECT_FALSE(runner.Play(" \r"));
    int number = 2;
    for (const auto& [line, fault] : cases) {
        const auto reply = runner.Play(line).value();
        EXPECT_FALSE(reply.ok);
        // This looks at the JSON text, not at the parsed message, so a quote within a message
        // appears with a backslash before it.
        EXPECT_THAT(reply.json, AllOf(HasSubstr("line " + std::to_string(++number) + ":"), HasSubstr(fault)));
    }
}

TEST_F(Running, ARefusalSaysWhatWouldWork) {
    Play(R"({"op":"new"})");
    Play(R"({"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"box"})");
    // The messages go beyond the refusal: they name the class and version that have the property,
    // or the class it is for. The move by 1e7 is well formed and fails in the host, whose reason
    // is passed on.
    for (const auto& [line, message] :
         {std::pair{R"({"op":"get","on":"$box","id":"Name","version":"4.0"})", "PageItem ('pitm') from version 7.0"},
          {R"({"op":"get","on":"$page","id":"RotationAngle"})", "it is for PageItem ('pitm')."},
          {R"({"op":"get","on":"$box","id":"name"})", ": 'name': no class has such a property"},
          {R"({"op":"call","on":"$page","id":"Create","class":"Star"})", "class cannot be created"},
          {R"({"op":"all","on":"$doc","class":"StrokeStyle"})", "cannot be listed"},
          {R"({"op":"call","on":"$box","id":"Move","with":{"By":[1e7,0]}})",
           "Move ('move'): this would move an item off the pasteboard.\""}}) {
        EXPECT_THAT(Play(line), HasSubstr(message));
    }
}

TEST_F(Running, ObjectsWithoutAUIDAreNumberedByWhatTheyAre) {
    Play(R"({"op":"new"})");
    Play(R"({"op":"call","on":"$doc","id":"Create","class":"ObjectStyle","with":{"Name":"Base"},"as":"base"})");
    // Makes a map for one export type and returns its number as text. A refused call has no value,
    // and at() then throws.
    const auto map = [&](const char* type) {
        return Json::parse(Play(R"({"op":"call","on":"$base","id":"Create","class":"ObjectStyleExportTagMap","with":{)"
                                R"("ExportType":")" +
                                std::string(type) +
                                R"(","ExportTag":"Art","ExportClass":"","ExportTagAttributes":""}})"))
            .at("value")
            .get<std::string>();
    };
    const std::string html = map("HTML"), pdf = map("PDF");
    // Both maps hang on the same style, so a number taken from the parent alone would be the same
    // for both.
    EXPECT_NE(html, pdf);
    // Each number reaches the map that it names, and the same map answers the same number again.
    EXPECT_EQ(Play(R"({"op":"get","on":")" + html + R"(","id":"ExportType"})"), Value(R"("HTML")"));
    EXPECT_EQ(Play(R"({"op":"get","on":")" + pdf + R"(","id":"ExportType"})"), Value(R"("PDF")"));
    const Json all = Json::parse(Play(R"({"op":"all","on":"$base","class":"ObjectStyleExportTagMap"})")).at("value");
    EXPECT_THAT(all, AllOf(Contains(html), Contains(pdf), Each(Not(IsEmpty()))));
    // A set drops duplicates, so equal sizes mean that no two maps in the list share a number.
    EXPECT_EQ(std::set<Json>(all.begin(), all.end()).size(), all.size());
    const std::string flex = Play(R"({"op":"get","on":"$base","id":"FlexLayoutSettings"})");
    // Whole answers are compared: the settings object must come back under the same number.
    EXPECT_EQ(Play(R"({"op":"get","on":"$base","id":"FlexLayoutSettings"})"), flex);
}

TEST_F(Running, OnlyFlexObjectsTakeItemsIntoTheirLayout) {
    Play(R"({"op":"new"})");
    Play(R"({"op":"call","on":"$page","id":"Create","class":"Oval","as":"oval"})");
    Play(R"({"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"box"})");
    const std::string parent = Play(R"({"op":"get","on":"$box","id":"Parent"})");
    // Taken before the refused call, like the parent above, to show that the refusal neither moves
    // the box nor leaves a step to undo.
    const int steps = UndoCount();
    EXPECT_THAT(Play(R"({"op":"call","on":"$oval","id":"AddToFlexAtEnd","with":{"ItemToAdd":"$box"}})"),
                AllOf(HasSubstr(R"("error":30622)"), HasSubstr("it is for FlexObject ('FlxO')")));
    EXPECT_EQ(UndoCount(), steps);
    EXPECT_EQ(Play(R"({"op":"get","on":"$box","id":"Parent"})"), parent);

    const std::string flex =
        Json::parse(Play(R"({"op":"call","on":"$page","id":"Create","class":"FlexObject","as":"flex"})"))["value"];
    EXPECT_EQ(Play(R"({"op":"call","on":"$flex","id":"AddToFlexAtEnd","with":{"ItemToAdd":"$box"}})"),
              R"({"ok":true})");
    // After the accepted call the parent of the box is the flex object and no longer what it was.
    EXPECT_EQ(Play(R"({"op":"get","on":"$box","id":"Parent"})"), Value('"' + flex + '"'));
}

TEST_F(Running, FlexObjectsAreListedUnderEveryKindOfParent) {
    Play(R"({"op":"new","pages":2})");
    const auto made = [&](const char* page) {
        return Json::parse(
                   Play(R"({"op":"call","on":")" + std::string(page) + R"(","id":"Create","class":"FlexObject"})"))
            .at("value")
            .get<std::string>();
    };
    // One flex object on each page; the rectangle made next must stay out of the lists.
    const std::string first = made("$page"), second = made("$page2");
    Play(R"({"op":"call","on":"$page","id":"Create","class":"Rectangle"})");
    const auto flexObjects = [&](const char* parent) {
        return Json::parse(Play(R"({"op":"all","on":")" + std::string(parent) + R"(","class":"FlexObject"})"))
            .at("value");
    };
    // A page lists just its own, while the spread, the layer and the document each hold both
    // pages' objects, in an order that is not fixed here.
    EXPECT_THAT(flexObjects("$page"), ElementsAre(first));
    EXPECT_THAT(flexObjects("$page2"), ElementsAre(second));
    for (const char* parent : {"$spread", "$layer", "$doc"})
        EXPECT_THAT(flexObjects(parent), UnorderedElementsAre(first, second)) << parent;
}

TEST_F(Running, AFailureSaysWhyInTheRequestsTerms) {
    for (const char* line : {
             R"({"op":"new"})",
             R"({"op":"call","on":"$doc","id":"Create","class":"ObjectStyle","with":{"Name":"Base"},"as":"base"})",
             R"({"op":"call","on":"$doc","id":"Create","class":"ObjectStyle","with":{"Name":"Kid"},"as":"kid"})",
             R"({"op":"set","on":"$kid","id":"BasedOn","value":"$base"})",
             R"({"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"box"})",
             R"({"op":"get","on":"$box","id":"ObjectExportOptions","as":"options"})",
         }) {
        // The cases below use what these lines bind, so a failure here ends the test at once. The
        // style $kid is based on $base, which is what turns basing $base on $kid into a loop.
        ASSERT_THAT(Play(line), StartsWith(R"({"ok":true)")) << line;
    }
    // The cases below expect the first style of the list to be "[None]".
    const std::string none = Json::parse(Play(R"({"op":"all","on":"$doc","class":"ObjectStyle"})"))["value"][0];
    // The line with the EPUB terms appears twice because its message is long: one case checks the
    // beginning, the other the end. 1e308 is itself a finite number, so those lines are read
    // without complaint, and it is the geometry worked out from it that overflows.
    for (const auto& [line, message] : std::initializer_list<std::pair<std::string, std::string>>{
             {R"({"op":"get","on":")" + none + R"(","id":"Name"})",
              R"(Name ('pnam'): the properties of the style "[None]" cannot be read or set.)"},
             {R"({"op":"call","on":")" + none + R"(","id":"Delete"})",
              R"(Delete ('delo'): "[None]" and the default graphic-frame and text-frame styles cannot be deleted.)"},
             {R"({"op":"set","on":"$base","id":"BasedOn","value":"$kid"})",
              "BasedOn ('basd'): it would make the based-on chain loop."},
             {R"({"op":"set","on":"$base","id":"BasedOn","value":"$base"})",
              "BasedOn ('basd'): a style cannot be based on itself."},
             {R"({"op":"set","on":"$base","id":"BasedOn","value":"Nope"})",
              R"(BasedOn ('basd'): no style has the full path "Nope".)"},
             {R"({"op":"set","on":"$base","id":"BasedOn","value":"$box"})", "BasedOn ('basd'): it is not a style."},
             {R"({"op":"set","on":"$box","id":"GeometricBounds","value":[1,2,3]})",
              "GeometricBounds ('gbnd'): four numbers are needed, [top, left, bottom, right]."},
             {R"({"op":"call","on":"$box","id":"Move","with":{"By":[1,2,3]}})",
              "By ('by  '): two numbers are needed, [x, y]."},
             {R"({"op":"call","on":"$box","id":"Move","with":{"By":[1e308,0]}})", "the result would not be finite"},
             {R"({"op":"set","on":"$box","id":"GeometricBounds","value":[0,0,1e308,9]})",
              "the result would not be finite"},
             {R"({"op":"get","on":"$box","id":"ObjectClass"})", R"(the class of a new object is given as "class")"},
             {R"({"op":"get","on":"$box","id":"GroupItems"})", R"(it is a parameter, given in the "with" of a call)"},
             {R"({"op":"get","on":"$options","id":"CodeCIcv"})",
              "ObjectExportOptions ('ObEx') has this property, but this host does not support it."},
             {R"({"op":"set","on":"$options","id":"EpubType","value":"chapter nonsense chapter"})",
              R"(no EPUB type has the term "nonsense" (the terms are these 64, in lower case: cover, frontmatter, )"
              R"(bodymatter, )"},
             {R"({"op":"set","on":"$options","id":"EpubType","value":"chapter nonsense chapter"})",
              R"(, table-cell, list, list-item), and the term "chapter" repeats.)"},
             {R"({"op":"set","on":"$box","values":{"StrokeWeight":4,"GeometricBounds":[1,2,3]}})",
              "four numbers are needed, [top, left, bottom, right]. None of the values was set."},
             {R"({"op":"call","on":"$box","id":"ApplyObjectStyle","with":{"Using":"Base"}})",
              "Using ('usng'): give the style as an object, not by its name"},
             {R"({"op":"set","on":"$box","id":"AppliedObjectStyle","value":"Base"})",
              "AppliedObjectStyle ('aobs'): give the style as an object, not by its name"},
         }) {
        const Json answer = Json::parse(Play(line));
        EXPECT_EQ(answer["ok"], false) << line;
        // The answer was parsed, so messages are compared with their plain quotes, unlike in the
        // tests that search the JSON text.
        EXPECT_THAT(answer.value("message", ""), HasSubstr(message)) << line;
    }
    // Another document, while $box still means the rectangle in the first. A style of the new one
    // must not be applied across.
    Play(R"({"op":"new"})");
    Play(R"({"op":"call","on":"$doc","id":"Create","class":"ObjectStyle","with":{"Name":"Far"},"as":"far"})");
    EXPECT_THAT(Play(R"({"op":"set","on":"$box","id":"AppliedObjectStyle","value":"$far"})"),
                HasSubstr("AppliedObjectStyle ('aobs'): the object is of another document."));
    // What only a number would say otherwise.
    for (const ErrorCode error :
         {kFileOpenError, kScriptReadOnlyError, kScriptMissingParameterError, kScriptProtectedStyleError}) {
        // An error without a text of its own would show its number, so finding the number means
        // that the text is absent.
        EXPECT_THAT(ErrorUtils::VoGetErrorString(error).ToUTF8(), Not(HasSubstr(std::to_string(error)))) << error;
    }
}

TEST_F(Running, ACreateSetsThePropertiesItIsGivenInOneStep) {
    Play(R"({"op":"new"})");
    Play(R"({"op":"swatch","rgb":[255,0,0],"as":"red"})");
    // The document is @1 and the swatch @2, so the box is @3. The properties are given as if they
    // were parameters of Create.
    EXPECT_EQ(Play(R"({"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"box",)"
                   R"("with":{"GeometricBounds":[10,20,50,80],"FillColor":"$red"}})"),
              Value(R"("@3")"));
    EXPECT_EQ(Play(R"({"op":"get","on":"$box","id":"GeometricBounds"})"), Value("[10,20,50,80]"));
    EXPECT_EQ(Play(R"({"op":"get","on":"$box","id":"FillColor"})"), Value(R"("@2")"));
    // A single undo removes the box, not just its last property.
    EXPECT_EQ(Play(R"({"op":"undo"})"), Value(R"("Add New Item")"));
    // The name stays bound after the undo, but what it leads to is gone, and the answer says so.
    EXPECT_THAT(Play(R"({"op":"get","on":"$box","id":"FillColor"})"), HasSubstr("deleted"));

    // Parameters and properties side by side, and a style based on another.
    EXPECT_EQ(Play(R"({"op":"call","on":"$page","id":"Create","class":"Polygon","as":"star",)"
                   R"("with":{"FillColor":"$red","NumberOfSides":5,"GeometricBounds":[0,0,30,30]}})"),
              Value(R"("@4")"));
    EXPECT_EQ(Play(R"({"op":"get","on":"$star","id":"FillColor"})"), Value(R"("@2")"));
    Play(R"({"op":"call","on":"$doc","id":"Create","class":"ObjectStyle","with":{"Name":"Base"},"as":"base"})");
    Play(R"({"op":"call","on":"$doc","id":"Create","class":"ObjectStyle","with":{"Name":"Kid","BasedOn":"$base"},)"
         R"("as":"kid"})");
    // Echoing $base shows the number under which the runner knows it, so the test need not spell
    // it out.
    EXPECT_EQ(Play(R"({"op":"get","on":"$kid","id":"BasedOn"})"), Echo(R"("$base")"));

    // A property that fails takes the new object back with it.
    const std::string before = Play(R"({"op":"all","on":"$page","class":"PageItem"})");
    // Parent can only be read, so setting it fails after the oval was made and its bounds were
    // given. The listing below must equal the earlier one, which shows that the oval did not stay.
    EXPECT_THAT(Play(R"({"op":"call","on":"$page","id":"Create","class":"Oval",)"
                     R"("with":{"GeometricBounds":[0,0,9,9],"Parent":"$page"}})"),
                HasSubstr(R"("error":30474,"id":"pare")"));
    EXPECT_EQ(Play(R"({"op":"all","on":"$page","class":"PageItem"})"), before);
}

TEST_F(Running, AMethodRefusesWhatIsNoneOfItsParameters) {
    Play(R"({"op":"new"})");
    Play(R"({"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"box"})");
    Play(R"({"op":"set","on":"$box","id":"GeometricBounds","value":[0,0,20,40]})");
    // Both requests are otherwise complete, so the stray parameter alone stops them, and the error
    // is 1 because no provider was at fault.
    for (const auto& [line, message] : {
             std::pair{R"({"op":"call","on":"$box","id":"Rotate","with":{"By":30,"From":"#CenterAnchor"}})",
                       "Rotate ('kdrt') has no parameter From ('from'), so nothing was done; it takes By, "},
             {R"({"op":"call","on":"$page","id":"Create","class":"Rectangle","with":{"ItemToAdd":"$box"}})",
              "Create ('crel') of Rectangle has no parameter ItemToAdd ('adTP'), nor is it a property of Rectangle"},
         }) {
        EXPECT_THAT(Play(line), AllOf(StartsWith(R"({"ok":false,"error":1,"message":)"), HasSubstr(message)));
    }
    // The box was not turned, and no second rectangle was made: the check comes before any work.
    EXPECT_EQ(Play(R"({"op":"get","on":"$box","id":"GeometricBounds"})"), Value("[0,0,20,40]"));
    EXPECT_EQ(Play(R"({"op":"all","on":"$page","class":"PageItem"})"), Value(R"(["@2"])"));

    // A parameter that the method looks at only in another case is still taken.
    EXPECT_EQ(Play(R"({"op":"call","on":"$box","id":"Move","with":{"By":[5,10],"KeyObject":"$page"}})"),
              R"({"ok":true})");
    // By is [x, y] but bounds begin with the top: 10 is added to top and bottom, 5 to left and
    // right.
    EXPECT_EQ(Play(R"({"op":"get","on":"$box","id":"GeometricBounds"})"), Value("[10,5,30,45]"));
}

TEST_F(Running, DrawsThePagesUnlessFilesAreRefused) {
    Play(R"({"op":"new","size":[200,100]})");
    // The missing folder is not created; the system's own reason ends the message.
    EXPECT_THAT(WithFile("draw", "no/such/folder.svg"), HasSubstr("cannot be written: No such file or directory"));
    EXPECT_EQ(WithFile("draw", "page.svg"), R"({"ok":true})");
    EXPECT_THAT((std::ostringstream() << std::ifstream(folder / "page.svg").rdbuf()).str(),
                AllOf(HasSubstr(R"(viewBox="-118 -68 236 136")"), HasSubstr("fill=\"rgb(255,255,255)\"")));

    // A fresh runner with files refused. It knows none of the names bound before, hence the new
    // document.
    runner = Runner(Runner::Files::kRefused);
    Play(R"({"op":"new"})");
    EXPECT_THAT(WithFile("draw", "other.svg"), HasSubstr("may not touch files"));
    // Refused before the file was created, not after.
    EXPECT_FALSE(std::filesystem::exists(folder / "other.svg"));
}

TEST_F(Running, DrawingShowsWhatWouldPrintAndTheEdgesOfFramesOnlyWhenAsked) {
    Play(R"({"op":"new","size":[200,100]})");
    Play(R"({"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"bare"})");
    // Without a stroke colour this frame has nothing to print.
    Play(R"({"op":"set","on":"$bare","values":{"GeometricBounds":[10,10,40,40],"StrokeColor":"$None"}})");
    Play(R"({"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"lined"})");
    Play(R"({"op":"set","on":"$lined","values":{"GeometricBounds":[50,50,80,80],"StrokeWeight":3}})");
    // Draws with extra fields pasted into the request and returns the stroked lines of the SVG,
    // each cut to begin at its fill attribute, so that path data plays no part in the comparison.
    // A stroked line without that attribute would make substr throw.
    const auto strokes = [&](const std::string& extra) {
        const std::string file = (folder / "drawn.svg").string();
        EXPECT_EQ(Play(R"({"op":"draw","file":")" + file + "\"" + extra + "}"), R"({"ok":true})");
        std::vector<std::string> found;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            if (line.find("stroke=") != line.npos) found.push_back(line.substr(line.find(R"(" fill="none")")));
        }
        return found;
    };
    // The bare frame is missing, and leaving out "edges" gives as many strokes as setting it to
    // false.
    EXPECT_THAT(strokes(""), ElementsAre(HasSubstr(R"x(stroke="rgb(0,0,0)" stroke-width="3")x")));
    EXPECT_THAT(strokes(R"(,"edges":false)"), SizeIs(1));
    // The page's outline, and a hairline edge on each frame.
    EXPECT_THAT(strokes(R"(,"edges":true)"), AllOf(SizeIs(4), Contains(HasSubstr(R"(stroke-width="3")"))));
    EXPECT_THAT(Play(R"({"op":"draw","file":"x.svg","edges":1})"), HasSubstr("true or false"));
}

TEST(Svg, MarksShareTheirClipsAndAStrokeKeepsItsPen) {
    const DevicePath line{{DevicePath::Verb::kMove, DevicePath::Verb::kLine}, {{2, 0}, {4, 6}}};
    Mark fill{{}, Mark::Kind::kFill, line, AntiAliasing::kOn};
    fill.color = {1, 0, 0.2};
    // Copied before the clip is set, so the stroke is not clipped and must be written outside the
    // group.
    Mark stroke = fill;
    stroke.kind = Mark::Kind::kStroke;
    // The writer divides the points by the scale and puts the scale in the transform: (2, 0) and
    // (4, 6) become (1, 0) and (2, 2). The points end up where they were, but the pen is stretched
    // by 2 and 3.
    stroke.transform = VoMatrix::Scaling(2, 3);
    stroke.dash = {3, 1};
    // Both fills below are copies of this mark and share one clip region, so the output has a
    // single clip path and a single group around the two.
    fill.clip = std::make_shared<ClipRegion>(ClipRegion{line, true, nullptr});

    std::ostringstream out;
    WriteSvg(out, {fill, fill, stroke}, {0, 0, 10, 20});
    // The colour parts run from 0 to 1 and are written from 0 to 255, so 0.2 becomes 51.
    EXPECT_EQ(out.str(), R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20" viewBox="0 0 10 20">
<clipPath id="clip1"><path d="M2 0L4 6"/></clipPath>
<g clip-path="url(#clip1)">
<path d="M2 0L4 6" fill="rgb(255,0,51)"/>
<path d="M2 0L4 6" fill="rgb(255,0,51)"/>
</g>
<path d="M1 0L2 2" fill="none" stroke="rgb(255,0,51)" stroke-width="1" stroke-dasharray="3 1" stroke-dashoffset="0" transform="matrix(2 0 0 3 0 0)"/>
</svg>
)svg");
}

TEST(ScriptNames, NoCodeHasTwoNamesOfOneKind) {
    std::stringstream ids;
    ListIDs(ids);
    std::set<std::string> seen;
    for (std::string line; std::getline(ids, line);) {
        // The kind and the four characters between their quotes.
        EXPECT_TRUE(seen.insert(line.substr(0, line.find('\'') + 6)).second) << line;
    }
    // Also fails if the listing is empty, which the loop alone would not notice.
    EXPECT_THAT(seen, Contains("property 'by  '"));
}

TEST(Pagehost, TheExitCodeTellsHowTheScriptWent) {
    const TemporaryFolder folder;
    std::ofstream(folder / "good") << "# A page.\n{\"op\":\"new\"}\n";
    // The second line lacks a line end and follows a faulty one. Two answers show that it is still
    // read and that a failure does not stop the script.
    std::ofstream(folder / "bad") << "nonsense\n{\"op\":\"new\"}";
    EXPECT_THAT(RunProcess({RunnerPath(), folder / "good"}), FieldsAre(0, ElementsAre(R"({"ok":true,"value":"@1"})")));
    EXPECT_THAT(RunProcess({RunnerPath(), folder / "bad"}), FieldsAre(1, SizeIs(2)));
    // A script that cannot be read gives 2, apart from the 1 of a script with failed lines; a
    // folder counts as unreadable too.
    EXPECT_THAT(RunProcess({RunnerPath(), folder / "none"}), FieldsAre(2, ElementsAre(HasSubstr("cannot read"))));
    EXPECT_EQ(RunProcess({RunnerPath(), folder.Path()}).exitCode, 2);
    // The short option is taken as wrong usage and gives 2, while the long one prints the help and
    // succeeds.
    EXPECT_THAT(RunProcess({RunnerPath(), "-h"}), FieldsAre(2, Contains(StartsWith("usage:"))));
    EXPECT_THAT(RunProcess({RunnerPath(), "--help"}), FieldsAre(0, Contains(HasSubstr("Exit 0 when all succeeded"))));
    const auto help = RunProcess({RunnerPath(), "--help"}).lines;
    EXPECT_THAT(help,
                AllOf(Contains(HasSubstr(R"(writes "\uE00B")")), Contains(HasSubstr("points [x,y], measured from"))));
    // Phrases that the help must keep. They are matched within one line of output, so wrapping the
    // text elsewhere can break them.
    for (const char* told :
         {"\"$name[-1]\" is the last", "save    [on] file", "draw    [on] file [edges]", "\"edges\":true",
          "place   on file", "\"ColorValue\"", "answers its document", "page 2 begins at x = 612", "Save Backwards",
          "frame's outer edge, stroke included", "a page's items from back to front",
          "\"clash\" (taken by \"load\" only)", "about the same recorded point, not each item's own centre",
          "for one item the corners of its own box", "whose origin is the spread's centre"}) {
        EXPECT_THAT(help, Contains(HasSubstr(told))) << told;
    }
    EXPECT_THAT(RunProcess({RunnerPath(), "--ids"}),
                FieldsAre(0, AllOf(Contains("class 'crec' Rectangle"),
                                   Contains("enumeration 'HowM' ResizeMethodM: a resize that multiplies each dimension "
                                            "by its number"),
                                   Contains("enumeration 'sTXs' CodeSTXs: the text of the item's element in the XML "
                                            "structure (its Alt or ActualText attribute)"))));
}

TEST(Pagehost, ListsWhatAClassAnswersAtAVersion) {
    // Without a version the listing is for the newest, 7.0. At 4.0, below, Resize takes
    // HorizontalScale where the newest takes a list of numbers, and Transform is not there yet.
    const auto newest = RunProcess({RunnerPath(), "--ids", "crec"});
    EXPECT_EQ(newest.exitCode, 0);
    EXPECT_THAT(newest.lines, AllOf(Contains(StartsWith("class 'crec' Rectangle at version 7.0, which is a kind of "
                                                        "SplineItem, PageItem, Object")),
                                    Contains("property 'pare' Parent, read only"), Contains("method 'scal' Resize"),
                                    Contains(StartsWith("    parameter 'BoxD' CodeBoxD: a list of numbers, or of lists "
                                                        "of them, required; the new size")),
                                    Contains("    parameter 'usng' Using: an object style, as an object (not its "
                                             "name), required"),
                                    Not(Contains(HasSubstr("'phzs' HorizontalScale:")))));
    EXPECT_THAT(RunProcess({RunnerPath(), "--ids", "Rectangle", "--version", "4.0"}).lines,
                AllOf(Contains(StartsWith("class 'crec' Rectangle at version 4.0")), Not(Contains(HasSubstr("BoxD"))),
                      Contains("    parameter 'phzs' HorizontalScale: a number, required, unless another marked so "
                               "is given"),
                      Not(Contains("method 'xfrm' Transform"))));
    // Create stands under the class that it makes, with the classes that it is called on.
    EXPECT_THAT(RunProcess({RunnerPath(), "--ids", "ObjectStyle"}).lines,
                Contains("method 'crel' Create, called on Document, Application"));
    // An unknown name and an unserved code of four characters are told apart in the message,
    // though both exit with 2.
    EXPECT_THAT(RunProcess({RunnerPath(), "--ids", "Rocket"}), FieldsAre(2, Contains(HasSubstr("no class"))));
    EXPECT_THAT(RunProcess({RunnerPath(), "--ids", "zzzz"}), FieldsAre(2, Contains(HasSubstr("nothing serves"))));
    // A version is accepted only together with a class.
    EXPECT_EQ(RunProcess({RunnerPath(), "--ids", "--version", "4.0"}).exitCode, 2);
}

TEST(MethodParameters, EveryBoundMethodHasItsList) {
    for (const ScriptBinding& binding : ScriptTables::AllBindings()) {
        if (binding.kind != ScriptBinding::Kind::kMethod) continue;
        const auto* parameters = ScriptTables::ParametersOf(binding);
        // A null pointer means that no list was written down for the method; an empty list is
        // fine. The ASSERT keeps the loop below from following a null pointer.
        ASSERT_TRUE(parameters) << DescribeID(IDKind::kMethod, binding.id) << " of " << binding.provider.Get();
        std::set<ScriptID> seen;
        // A parameter listed twice under one method fails here; the set is new for each binding,
        // so methods may share parameters.
        for (const MethodParameter& parameter : *parameters) EXPECT_TRUE(seen.insert(parameter.id).second);
    }
}

}  // namespace
