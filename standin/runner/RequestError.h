#pragma once

#include <stdexcept>

/// A line that the runner cannot turn into a request. `what` tells its author why.
class RequestError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};
