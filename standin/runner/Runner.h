#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "runner/JsonValues.h"
#include "runner/LineValues.h"

/// Plays the lines of a script in the running session, which must outlive it. No line makes it throw.
class Runner {
public:
    /// Whether `save`, `open` and `draw` may touch files.
    enum class Files { kAllowed, kRefused };

    struct Reply {
        bool ok;
        std::string json;  ///< One line, without its end.
    };

    /// Binds `$app`, and switches the recording of transformations on.
    explicit Runner(Files files = Files::kAllowed);

    /// Nothing for a blank line or a comment.
    std::optional<Reply> Play(std::string_view line);

    /// Writes an answer for each request, and tells whether all succeeded.
    bool PlayAll(std::istream& script, std::ostream& answers);

private:
    /// The answer's text so far: all but its closing brace, so that assertions can follow.
    struct Opening {
        bool ok;
        std::string text;
    };

    Opening Answer(std::string_view line);
    Opening Failure(const Json& failure) const;
    std::string AtThisLine(const std::string& message) const;

    JsonValues values_;
    LineValues line_;
    Files files_;
    long lineNumber_ = 0;
};
