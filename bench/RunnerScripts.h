#pragma once

#include <string>
#include <vector>

#include "Workload.h"

/// What the runner cost as a whole process for one script.
struct ProcessCost {
    double microseconds;
    double peakBytes;
};

/// The steps of `EditRectangles` up to opening, as lines for the runner.
class RunnerScripts {
public:
    explicit RunnerScripts(int count);

    /// The steps in the order in which the scripts add them.
    static const std::vector<Step>& Steps();

    /// Starts a document, then plays the first `steps` steps.
    std::string Script(std::size_t steps, const std::string& file) const;

    /// The step after which the items are made, moved and rotated, and all of that can be undone.
    static constexpr std::size_t kMemoryStep = 3;

private:
    int count_;
};

/// The steps of `StyleRectangles`, as lines for the runner, after a document with the rectangles, the swatches, the
/// group of the style and the style that takes its place.
class StyleScripts {
public:
    explicit StyleScripts(int count);

    static const std::vector<Step>& Steps();

    /// Starts the document, then plays the first `steps` steps.
    std::string Script(std::size_t steps, const std::string& file) const;

private:
    int count_;
};

/// Rectangles made, and a style made from the first of them, for a script that sets each one's applied style.
class AppliedStyleScripts {
public:
    explicit AppliedStyleScripts(int count);

    static const std::vector<Step>& Steps();

    /// Starts the document, then plays the first `steps` steps.
    std::string Script(std::size_t steps, const std::string& file) const;

private:
    int count_;
};

/// Plays a script through the runner at `runner`, its answers thrown away, and throws when a request fails.
ProcessCost PlayThroughRunner(const std::string& runner, const std::string& script);
