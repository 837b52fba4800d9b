#pragma once

#include <array>
#include <initializer_list>
#include <optional>

#include "host/scripting/ScriptData.h"

/// Translates between the enumeration codes of scripts and the values of the model. The first row that fits wins.
template <class Value>
class CodeTable {
public:
    struct Row {
        ScriptID code;
        Value value;
    };

    /// More than `kCapacity` rows do not compile.
    consteval CodeTable(std::initializer_list<Row> rows) {
        for (const Row& row : rows) rows_.at(size_++) = row;
    }

    /// This table with one row more.
    consteval CodeTable With(Row row) const {
        CodeTable longer = *this;
        longer.rows_.at(longer.size_++) = row;
        return longer;
    }

    constexpr std::optional<Value> ValueOf(ScriptID code) const {
        for (const Row& row : *this) {
            if (row.code == code) return row.value;
        }
        return std::nullopt;
    }

    constexpr std::optional<ScriptID> CodeOf(const Value& value) const {
        for (const Row& row : *this) {
            if (row.value == value) return row.code;
        }
        return std::nullopt;
    }

    /// Reads a script's value. Nothing unless it is one of the table's codes.
    std::optional<Value> operator()(const ScriptData& data, const RequestContext& = {}) const {
        const auto code = data.GetEnumeration();
        return code ? ValueOf(*code) : std::nullopt;
    }

    constexpr const Row* begin() const { return rows_.data(); }
    constexpr const Row* end() const { return rows_.data() + size_; }

private:
    static constexpr std::size_t kCapacity = 16;

    std::array<Row, kCapacity> rows_{};
    std::size_t size_ = 0;
};
