#pragma once

#include <span>
#include <string_view>

class IPlugIn;

/// One line of the table. A budget is in microseconds for each of 10,000 items; 0 where only the growth counts.
struct Step {
    std::string_view name;
    double budget = 0;
    bool isLimit = false;  ///< The bench fails when the step costs more than its budget, at any count.
};

/// What the workloads tell of their progress.
class Meter {
public:
    virtual ~Meter() = default;
    virtual void Start() = 0;
    virtual void Stop(const Step& step) = 0;

    /// The items are made, moved and rotated, and all of that can be undone.
    virtual void NoteMemory() = 0;
};

// Each runs a session of its own through the scripting engine, with undo on, and throws when a request fails.

/// Makes, changes, saves, opens and deletes `count` rectangles on one page.
void EditRectangles(IPlugIn* plugIn, int count, Meter& meter);

/// Makes a style from one of `count` rectangles, applies it to all, edits it, tags the items, saves, opens, and deletes
/// the style for another.
void StyleRectangles(IPlugIn* plugIn, int count, Meter& meter);

/// Makes a style from one of `count` rectangles and sets it as each one's applied style, a request for each.
void SetAppliedStyles(IPlugIn* plugIn, int count, Meter& meter);

/// Makes every child of a wrapping flex container move.
void LayOutFlexContainer(IPlugIn* plugIn, int count, Meter& meter);

/// Fits `count` frames by what their pictures of 1,000 by 1,000 pixels show, in one request.
void FitByContent(IPlugIn* plugIn, int count, Meter& meter);
