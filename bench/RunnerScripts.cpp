#include "RunnerScripts.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <stdexcept>

extern char** environ;

namespace {

// Budgets: 1.3 times what the engine's step cost at 10,000 items, and half a microsecond for each request.
const std::vector<Step> kSteps{
    {"create, one request each", 15.8},
    {"move, one request each", 8.4},
    {"rotate, one request each", 10},
    {"read bounds, one request each", 3.8},
    {"move all in one request", 6},
    {"undo that", 0.3},
    {"redo it", 0.3},
    {"save", 9.5},
    {"open and read every item's bounds", 9.3},
};

/// The shortest text that reads back as the same number.
std::string Number(double number) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, number).ptr};
}

/// `new` answers the document as @1, and the rectangles follow in the order in which they are made.
std::string Item(int index) { return "\"@" + std::to_string(index + 2) + '"'; }

void AddLines(std::string& script, std::size_t step, int count, const std::string& file) {
    const auto each = [&](auto line) {
        for (int index = 0; index < count; ++index) script += line(index) + '\n';
    };
    const auto readBounds = [](int item) {
        return R"({"op":"get","on":"@)" + std::to_string(item) + R"(","id":"GeometricBounds"})";
    };
    switch (step) {
        case 0:
            each([](int) { return std::string(R"({"op":"call","on":"$page","id":"Create","class":"Rectangle"})"); });
            break;
        case 1:
            // The places of the engine's workload.
            each([](int index) {
                return R"({"op":"call","on":)" + Item(index) + R"(,"id":"Move","with":{"By":[)" +
                       Number(std::fmod(index * 370.82, 590)) + "," + Number(std::fmod(index * 581.27, 770)) + "]}}";
            });
            break;
        case 2:
            each([](int index) {
                return R"({"op":"call","on":)" + Item(index) + R"(,"id":"Rotate","with":{"By":30}})";
            });
            break;
        case 3: each([&](int index) { return readBounds(index + 2); }); break;
        case 4: {
            script += R"({"op":"call","on":[)";
            for (int index = 0; index < count; ++index) script += (index ? "," : "") + Item(index);
            script += R"(],"id":"Move","with":{"By":[3,4]}})"
                      "\n";
            break;
        }
        case 5: script += "{\"op\":\"undo\"}\n"; break;
        case 6: script += "{\"op\":\"redo\"}\n"; break;
        case 7: script += R"({"op":"save","file":")" + file + "\"}\n"; break;
        case 8:
            script += R"({"op":"open","file":")" + SavedCopy(file) +
                      "\"}\n"
                      R"({"op":"all","on":"$doc","class":"PageItem"})"
                      "\n";
            // After the opened document, whose items then come in a row.
            each([&](int index) { return readBounds(count + 3 + index); });
            break;
    }
}

// Budgets as for the steps above, but applying a style to each item in a request of its own, by the method here and
// by the property below, may cost no more than 11. Making the style and applying it to the items, setting the export
// option and reading the styles after opening make a request for each item, and the export option two.
const std::vector<Step> kStyleSteps{
    {"make a style from one item, apply to each", 11}, {"apply the style to all in one request", 11.2},
    {"edit the style's fill and stroke weight", 16.3}, {"undo the style edit, and redo it", 1.8},
    {"set one export option on all items", 5.4},       {"save with the style applied", 12.4},
    {"open and read every item's style", 29.6},        {"delete the style, items moving to another", 22.3},
};

/// The rectangles in a list.
std::string AllItems(int count) {
    std::string items = "[";
    for (int index = 0; index < count; ++index) items += (index ? "," : "") + Item(index);
    return items + "]";
}

std::string NewDocument(int) { return "{\"op\":\"new\"}\n"; }

/// The document and the rectangles are numbered first.
std::string NewDocumentWithRectangles(int count) {
    std::string script = NewDocument(count);
    for (int index = 0; index < count; ++index) {
        script += R"({"op":"call","on":"$page","id":"Create","class":"Rectangle"})"
                  "\n";
    }
    return script;
}

/// The first rectangle has a fill and a stroke of its own.
std::string StyleSetUp(int count) {
    std::string script = NewDocumentWithRectangles(count);
    script += R"({"op":"swatch","rgb":[204,51,25],"as":"red"}
{"op":"swatch","rgb":[25,76,178],"as":"blue"}
{"op":"set","on":"@2","values":{"FillColor":"$red","StrokeWeight":3}}
{"op":"call","on":"$doc","id":"Create","class":"ObjectStyleGroup","with":{"Name":"Shapes"},"as":"shapes"}
{"op":"call","on":"$doc","id":"Create","class":"ObjectStyle","with":{"Name":"Plain"},"as":"plain"}
)";
    return script;
}

const std::vector<Step> kAppliedStyleSteps{{"set the applied style, one request each", 11}};

/// The style is made as the first step of the style scripts makes it, outside any group.
std::string AppliedStyleSetUp(int count) {
    std::string script = NewDocumentWithRectangles(count);
    script += R"({"op":"swatch","rgb":[204,51,25],"as":"red"}
{"op":"set","on":"@2","values":{"FillColor":"$red","StrokeWeight":3}}
{"op":"call","on":"$doc","id":"Create","class":"ObjectStyle","with":{"Name":"Tiles"},"as":"tiles"}
{"op":"get","on":"@2","id":"FillColor","as":"fill"}
{"op":"get","on":"@2","id":"StrokeWeight","as":"weight"}
{"op":"set","on":"$tiles","values":{"FillColor":"$fill","StrokeWeight":"$weight"}}
)";
    return script;
}

void AddAppliedStyleLines(std::string& script, std::size_t, int count, const std::string&) {
    for (int index = 0; index < count; ++index) {
        script += R"({"op":"set","on":)" + Item(index) +
                  R"(,"id":"AppliedObjectStyle","value":"$tiles"})"
                  "\n";
    }
}

void AddStyleLines(std::string& script, std::size_t step, int count, const std::string& file) {
    const auto each = [&](auto line) {
        for (int index = 0; index < count; ++index) script += line(index) + '\n';
    };
    switch (step) {
        case 0:
            script +=
                R"({"op":"call","on":"$shapes","id":"Create","class":"ObjectStyle","with":{"Name":"Tiles"},"as":"tiles"}
{"op":"get","on":"@2","id":"FillColor","as":"fill"}
{"op":"get","on":"@2","id":"StrokeWeight","as":"weight"}
{"op":"set","on":"$tiles","values":{"FillColor":"$fill","StrokeWeight":"$weight"}}
)";
            each([](int index) {
                return R"({"op":"call","on":)" + Item(index) + R"(,"id":"ApplyObjectStyle","with":{"Using":"$tiles"}})";
            });
            break;
        case 1:
            script += R"({"op":"call","on":)" + AllItems(count) +
                      R"(,"id":"ApplyObjectStyle","with":{"Using":"$tiles"}})"
                      "\n";
            break;
        case 2:
            script += R"({"op":"set","on":"$tiles","values":{"FillColor":"$blue","StrokeWeight":5}})"
                      "\n";
            break;
        case 3: script += "{\"op\":\"undo\"}\n{\"op\":\"redo\"}\n"; break;
        case 4:
            each([](int index) {
                return R"({"op":"get","on":)" + Item(index) +
                       R"(,"id":"ObjectExportOptions","as":"options"})"
                       "\n"
                       R"({"op":"set","on":"$options","id":"ApplyTagType","value":"#tgAf"})";
            });
            break;
        case 5: script += R"({"op":"save","file":")" + file + "\"}\n"; break;
        case 6:
            script += R"({"op":"open","file":")" + SavedCopy(file) +
                      "\"}\n"
                      R"({"op":"all","on":"$doc","class":"PageItem"})"
                      "\n";
            // After the rectangles and their export options, the document, the swatches and the three styles, and
            // the opened document.
            each([&](int index) {
                return R"({"op":"get","on":"@)" + std::to_string(2 * count + 8 + index) +
                       R"(","id":"AppliedObjectStyle"})";
            });
            break;
        case 7:
            // In the first document, which the runner keeps open.
            script += R"({"op":"call","on":"$shapes","id":"Delete","with":{"CodeRplc":"$plain"}})"
                      "\n";
            break;
    }
}

}  // namespace

// A copy, since the runner answers a file that is open already with its open document.
std::string SavedCopy(const std::string& file) { return file + "-copy"; }

std::string StepScripts::Script(std::size_t steps, const std::string& file) const {
    std::string script = setUp_(count_);
    for (std::size_t step = 0; step < steps; ++step) addStep_(script, step, count_, file);
    return script;
}

RunnerScripts::RunnerScripts(int count) : StepScripts(count, NewDocument, AddLines) {}

const std::vector<Step>& RunnerScripts::Steps() { return kSteps; }

ProcessCost PlayThroughRunner(const std::string& runner, const std::string& script) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = runner, path = script;
    char* arguments[] = {program.data(), path.data(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failure = posix_spawn(&child, runner.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure) throw std::runtime_error("cannot start " + runner);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) throw std::runtime_error("lost the runner");
    const auto time = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("a request of " + script + " failed");
    return {time.count(), usage.ru_maxrss * 1024.0};
}

StyleScripts::StyleScripts(int count) : StepScripts(count, StyleSetUp, AddStyleLines) {}

const std::vector<Step>& StyleScripts::Steps() { return kStyleSteps; }

AppliedStyleScripts::AppliedStyleScripts(int count) : StepScripts(count, AppliedStyleSetUp, AddAppliedStyleLines) {}

const std::vector<Step>& AppliedStyleScripts::Steps() { return kAppliedStyleSteps; }

FlexScripts::FlexScripts(int count) : count_(count) {}

// The container of the engine's workload.
std::string FlexScripts::SetUp() const {
    std::string script = R"({"op":"new"}
{"op":"call","on":"$page","id":"Create","class":"FlexObject","as":"flex"}
{"op":"set","on":"$flex","values":{"FlexWidthMode":"#FlexFixed","FlexHeightMode":"#FlexFixed","FlexWrap":"#FlexWrap","FlexRowGap":1,"FlexColumnGap":1,"GeometricBounds":[0,0,1500,1500]}}
)";
    for (int index = 0; index < count_; ++index) {
        script += R"({"op":"call","on":"$page","id":"Create","class":"Rectangle"})"
                  "\n";
    }
    return script;
}

std::string FlexScripts::Fill() const {
    std::string script = SetUp();
    // After the document and the container.
    for (int index = 0; index < count_; ++index) {
        script += R"({"op":"call","on":"$flex","id":"AddToFlexAtEnd","with":{"ItemToAdd":"@)" +
                  std::to_string(index + 3) + "\"}}\n";
    }
    return script;
}
