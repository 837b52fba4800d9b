#pragma once

#include <source_location>
#include <string_view>

/// Reports a broken expectation. The host records it and the caller goes on.
[[gnu::cold]] void ASSERT_FUNC(std::string_view message, std::source_location where = std::source_location::current());

/// Reports `message` unless `condition` holds, and answers whether it does.
template <class Condition>
bool Verify(const Condition& condition, std::string_view message,
            std::source_location where = std::source_location::current()) {
    if (condition) [[likely]] {
        return true;
    }
    ASSERT_FUNC(message, where);
    return false;
}
