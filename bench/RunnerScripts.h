#pragma once

#include <string>
#include <vector>

#include "Workload.h"

/// What the runner cost as a whole process for one script.
struct ProcessCost {
    double microseconds;
    double peakBytes;
};

/// Lines for the runner: a document made ready, then the first few of a list of steps, each adding lines of its own.
class StepScripts {
public:
    /// Starts the document, then plays the first `steps` steps.
    std::string Script(std::size_t steps, const std::string& file) const;

protected:
    using SetUp = std::string (*)(int count);
    using AddStep = void (*)(std::string& script, std::size_t step, int count, const std::string& file);

    StepScripts(int count, SetUp setUp, AddStep addStep) : count_(count), setUp_(setUp), addStep_(addStep) {}

private:
    int count_;
    SetUp setUp_;
    AddStep addStep_;
};

/// The steps of `EditRectangles` up to opening, after a new document.
class RunnerScripts : public StepScripts {
public:
    explicit RunnerScripts(int count);

    /// The steps in the order in which the scripts add them.
    static const std::vector<Step>& Steps();

    /// The step after which the items are made, moved and rotated, and all of that can be undone.
    static constexpr std::size_t kMemoryStep = 3;
};

/// The steps of `StyleRectangles`, after a document with the rectangles, the swatches, the group of the style and the
/// style that takes its place.
class StyleScripts : public StepScripts {
public:
    explicit StyleScripts(int count);

    static const std::vector<Step>& Steps();
};

/// The step of `SetAppliedStyles`, after a document with the rectangles and the style made from the first of them.
class AppliedStyleScripts : public StepScripts {
public:
    explicit AppliedStyleScripts(int count);

    static const std::vector<Step>& Steps();
};

/// A wrapping flex container that is filled through the runner with `count` rectangles, one request for each, as a
/// script of the rectangles and one that adds them. Every request lays out the whole container.
class FlexScripts {
public:
    explicit FlexScripts(int count);

    /// The document, the container and the rectangles, beside it.
    std::string SetUp() const;

    /// The same, and then the rectangles added to the container one by one.
    std::string Fill() const;

private:
    int count_;
};

/// The copy of a script's saved file that its open step opens, which `PlayScripts` makes once the save step has run.
std::string SavedCopy(const std::string& file);

/// Plays a script through the runner at `runner`, its answers thrown away, and throws when a request fails.
ProcessCost PlayThroughRunner(const std::string& runner, const std::string& script);
