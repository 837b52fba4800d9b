#pragma once

#include <optional>
#include <utility>

#include "host/values/ErrorCode.h"

/// What a function that answers an `ErrorOr` returns when it fails.
struct Failure {
    ErrorCode code;
};

/// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] ErrorOr {
public:
    ErrorOr(T value) : value_(std::move(value)) {}
    ErrorOr(Failure failure) : error_(failure.code) {}

    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }

    /// `kSuccess` when there is a value.
    ErrorCode Error() const { return error_; }

private:
    std::optional<T> value_;
    ErrorCode error_ = kSuccess;
};
