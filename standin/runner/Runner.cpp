/*
 * Plays a script a line at a time: Play counts a line, skips it or has Answer run it, and gives
 * back one line of JSON. Answer reads the request, finds its operation, runs it and binds the
 * result; it reports trouble by an error code or by throwing, and Play turns the exception into
 * the same kind of text. Either way the text lacks its closing brace until Play has added the
 * assertions. Bound names stay in values_, so a later line can use what an earlier one made.
 */
#include "runner/Runner.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "host/automation/IAutomationManager.h"
#include "host/objectmodel/ISession.h"
#include "objectmodel/AssertionLog.h"
#include "runner/ErrorMessages.h"
#include "runner/Operations.h"
#include "runner/RequestError.h"
#include "scripting/PrivateScriptUtils.h"

namespace {

/// Values are read, checked and freed recursively.
constexpr int kDeepestNesting = 32;

/// Enough for most answers, such as bounds, so that the text grows at most once.
constexpr std::size_t kRoomForAnAnswer = 128;

Json ParseFully(std::string_view line) {
    try {
        // The root has depth 0, so a value inside 33 nested lists is the first to be refused.
        // Returning true keeps the value.
        return Json::parse(line, [](int depth, Json::parse_event_t, const Json&) {
            if (depth > kDeepestNesting) throw RequestError("the JSON is nested too deeply");
            return true;
        });
    } catch (const Json::parse_error& error) {
        // The position counts bytes from 1, so after a letter outside ASCII it runs ahead of the
        // column that an editor shows.
        throw RequestError("the JSON is broken at column " + std::to_string(error.byte));
    } catch (const Json::out_of_range&) {
        throw RequestError("a number is too large");
    }
}

}  // namespace

Runner::Runner(Files files) : files_(files) {
    values_.Bind("app", ScriptData::Object(PrivateScriptUtils::Get().QueryApplication()));
    QuerySession<IAutomationManager>()->SetRecording(true);
}

std::optional<Runner::Reply> Runner::Play(std::string_view line) {
    // Counted before the skip, so that blank lines and comments count too and a message names the
    // line as an editor numbers it.
    ++lineNumber_;
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos || line[start] == '#') return std::nullopt;

    Opening answer;
    try {
        answer = Answer(line);
    } catch (const std::exception& error) {
        answer = Failure({{"ok", false}, {"error", kFailure}, {"message", AtThisLine(error.what())}});
    }
    if (const auto assertions = TakeAssertions(); !assertions.empty()) {
        answer.text += R"(,"asserts":[)";
        for (const Assertion& assertion : assertions) {
            if (&assertion != &assertions.front()) answer.text += ',';
            JsonValues::WriteText(assertion.message, answer.text);
        }
        answer.text += ']';
    }
    answer.text += '}';
    return Reply{answer.ok, std::move(answer.text)};
}

Runner::Opening Runner::Failure(const Json& failure) const {
    // Bytes that are not valid UTF-8 are replaced, because dump would otherwise throw, and Play
    // calls this from its handler, where nothing would catch it.
    std::string text = failure.dump(-1, ' ', false, Json::error_handler_t::replace);
    text.pop_back();
    return {false, std::move(text)};
}

bool Runner::PlayAll(std::istream& script, std::ostream& answers) {
    bool allSucceeded = true;
    for (std::string line; std::getline(script, line);) {
        if (const auto reply = Play(line)) {
            answers << reply->json << '\n';
            allSucceeded &= reply->ok;
        }
        // Before a read that may wait, since a program at the other end of a pipe may be waiting for the answers.
        if (script.rdbuf()->in_avail() <= 0) answers.flush();
    }
    answers.flush();
    return allSucceeded;
}

std::string Runner::AtThisLine(const std::string& message) const {
    return "line " + std::to_string(lineNumber_) + ": " + message;
}

Runner::Opening Runner::Answer(std::string_view line) {
    Json full;
    if (!line_.ReadPlain(line)) line_.Take(full = ParseFully(line));
    const Request request(line_.Root(), values_);
    const Operation& operation = FindOperation(request.Text("op"));
    request.ExpectOnly(operation.fields);
    if (request.Has("file") && files_ == Files::kRefused) throw RequestError("this run may not touch files");
    // The checks on the name come before the run, so a request with a refused name is not carried
    // out. An empty "as" binds nothing, just as a missing one does.
    const std::string name(request.Has("as") ? request.Text("as") : "");
    if (name == "app") throw RequestError("$app cannot be bound again");
    if (name.starts_with('$')) throw RequestError(R"("as" takes the name without its $)");

    const ScriptAnswer answer = operation.run(request);
    if (answer.error != kSuccess) {
        Json failure{{"ok", false}, {"error", answer.error}};
        if (answer.id) failure["id"] = CodeOf(answer.id);
        failure["message"] = AtThisLine(DescribeFailure(answer, request, operation.idKind));
        return Failure(failure);
    }
    // A failure has returned by now, so after one the name keeps what it was bound to before.
    if (!name.empty()) values_.Bind(name, answer.value);
    Opening success{true, {}};
    success.text.reserve(kRoomForAnAnswer);
    success.text = R"({"ok":true)";
    if (!answer.value.IsEmpty()) {
        success.text += R"(,"value":)";
        values_.Write(answer.value, success.text);
    }
    return success;
}
