/*
 * Records what the flexible layout code reports to the user interface and answers whether layout
 * updates are suspended. Code under test calls through the `Utils` interfaces, while a test
 * reaches the same objects through `Get()` to read the records or set the flag.
 */
#pragma once

#include <vector>
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/session/IFlexLayoutToastUtils.h"
#include "host/session/ILayoutUpdateStateUtils.h"

/// Stands in for the user interface of flexible layout.
class FlexToastRecorder final : public CVoUnknown<IFlexLayoutToastUtils> {
public:
    using CVoUnknown::CVoUnknown;

    // The cast is unchecked, so it holds only while this class is the one that implements the
    // interface.
    static FlexToastRecorder& Get() { return static_cast<FlexToastRecorder&>(*Utils<IFlexLayoutToastUtils>()); }

    void ShowConflictToast(FlexConflict conflict) override { conflicts.push_back(conflict); }
    void NoteFlexObjectCreation() override { ++creations; }

    // In the order shown, with repeats kept.
    std::vector<FlexConflict> conflicts;
    int creations = 0;
};

/// This host never suspends layout updates of its own accord.
class LayoutUpdateState final : public CVoUnknown<ILayoutUpdateStateUtils> {
public:
    using CVoUnknown::CVoUnknown;

    static LayoutUpdateState& Get() { return static_cast<LayoutUpdateState&>(*Utils<ILayoutUpdateStateUtils>()); }

    bool IsLayoutUpdateSuspended() const override { return isSuspended; }

    // Changed only from outside, through `Get()`.
    bool isSuspended = false;
};
