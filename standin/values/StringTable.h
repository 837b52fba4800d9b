#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

/// Define one at namespace scope, and `Translated` knows its keys. Each row is a key and its text, both literals.
struct StringTable {
    StringTable(std::initializer_list<std::pair<const std::string_view, std::string_view>> rows);
};
