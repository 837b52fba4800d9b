#pragma once

#include <memory>

/// What was selected at one moment. Only its keeper knows what it holds. Nil stands for nothing selected.
struct ViewSnapshot;
using SharedView = std::shared_ptr<const ViewSnapshot>;

/// Keeps the state that is no part of the model, and yet comes back with it on undo, redo and rollback.
class IViewKeeper {
public:
    /// The same snapshot again for as long as nothing changes, so a step that leaves it alone pays for a pointer.
    virtual SharedView CaptureView() = 0;

    /// The model has been put back already.
    virtual void RestoreView(const SharedView& view) = 0;

protected:
    ~IViewKeeper() = default;
};
