#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// Something that the user did, as it goes to the usage log.
struct UsageEvent {
    using Value = std::variant<std::string, int64_t>;
    using Property = std::pair<std::string, Value>;

    std::vector<std::string> names;  ///< What happened, from the general to the particular.
    std::vector<Property> properties = {};

    UsageEvent& Add(std::string key, Value value) {
        properties.emplace_back(std::move(key), std::move(value));
        return *this;
    }

    bool operator==(const UsageEvent&) const = default;
};
