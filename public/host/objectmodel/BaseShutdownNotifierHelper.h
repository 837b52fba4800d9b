#pragma once

#include <functional>
#include <vector>

#include "host/objectmodel/ObjectModelIDs.h"

/// Runs clean-ups when the execution context that made it shuts down: when its session ends, or else its thread.
/// It must be destroyed in that context; clean-ups that have not run by then are dropped.
class BaseShutdownNotifierHelper {
public:
    explicit BaseShutdownNotifierHelper(ServiceID service);
    ~BaseShutdownNotifierHelper();
    BaseShutdownNotifierHelper(const BaseShutdownNotifierHelper&) = delete;
    BaseShutdownNotifierHelper& operator=(const BaseShutdownNotifierHelper&) = delete;

    /// `cleanUp` runs once, at the next shutdown, while the context's storage can still be used.
    void Register(std::function<void()> cleanUp);

    /// For the host: runs the clean-ups that the calling context has for `service`, newest first.
    static void Notify(ServiceID service);

private:
    const ServiceID service_;
    std::vector<std::function<void()>> cleanUps_;
};
