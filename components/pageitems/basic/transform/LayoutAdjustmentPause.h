#pragma once

class IDataBase;

/// Keeps the host from adjusting the layout while a page is half changed. If adjustment was on, the host catches up
/// with `database` when the pause ends.
///
/// A command holds one in a `std::optional` from `Do` until the `DoNotify` that finds it done, so that the observers
/// of its last broadcast still see adjustment off.
class LayoutAdjustmentPause {
public:
    explicit LayoutAdjustmentPause(IDataBase* database);
    LayoutAdjustmentPause(const LayoutAdjustmentPause&) = delete;
    ~LayoutAdjustmentPause();

private:
    IDataBase* database_;
    bool wasEnabled_ = true;
};
