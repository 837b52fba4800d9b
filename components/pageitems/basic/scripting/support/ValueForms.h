#pragma once

#include <array>
#include <type_traits>

#include "host/database/UIDList.h"
#include "host/geometry/VoPoint.h"
#include "host/scripting/ScriptData.h"

/// The items behind script objects. Nothing when one is nil, or they lie in several databases.
std::optional<UIDList> ItemsOf(const ScriptList& objects);

/// The script objects of those items that have one.
inline ScriptList ScriptsOf(const UIDList& items) { return ItemsWith<IScript>(items); }

/// The forms that `ScriptCall` reads a value in. A form is anything that takes a `ScriptData` and a `RequestContext`,
/// and answers an optional that is empty when the value does not fit. A `CodeTable` is one.
namespace As {

template <class Form>
using ValueOf = typename std::invoke_result_t<const Form&, const ScriptData&, const RequestContext&>::value_type;

template <auto kGetter>
inline constexpr auto kGotBy = [](const ScriptData& data, const RequestContext&) { return (data.*kGetter)(); };

inline constexpr auto kBoolean = kGotBy<&ScriptData::GetBoolean>;
inline constexpr auto kInteger = kGotBy<&ScriptData::GetInt32>;
inline constexpr auto kReal = kGotBy<&ScriptData::GetVoReal>;
inline constexpr auto kString = kGotBy<&ScriptData::GetString>;
inline constexpr auto kEnumeration = kGotBy<&ScriptData::GetEnumeration>;

/// One object or several, any of which may be nil.
inline constexpr auto kObjects = kGotBy<&ScriptData::GetObjectList>;

/// Whatever was given, borrowed from the request.
inline constexpr auto kAnything = [](const ScriptData& data, const RequestContext&) { return std::optional(&data); };

/// One object, which is not nil.
inline constexpr auto kObject = [](const ScriptData& data, const RequestContext&) {
    const auto object = data.QueryObject();
    return object ? std::optional(object) : std::nullopt;
};

/// One object or several of one database, as items.
inline constexpr auto kItems = [](const ScriptData& data, const RequestContext&) {
    const auto objects = data.GetObjectList();
    return objects ? ItemsOf(*objects) : std::nullopt;
};

/// A measurement, in points.
constexpr auto Unit(UnitType type) {
    return [type](const ScriptData& data, const RequestContext& context) { return data.GetUnit(type, context); };
}

/// A list of any length, as a vector.
template <class Form>
constexpr auto ListOf(Form element) {
    using Values = std::vector<ValueOf<Form>>;
    return [element](const ScriptData& data, const RequestContext& context) -> std::optional<Values> {
        const ScriptListData* list = data.GetList();
        if (!list) return std::nullopt;
        Values values;
        values.reserve(list->size());
        for (const ScriptData& entry : *list) {
            auto value = element(entry, context);
            if (!value) return std::nullopt;
            values.push_back(*std::move(value));
        }
        return values;
    };
}

/// A list of exactly as many entries as there are forms, each in its own, as an array.
template <class Form, std::same_as<Form>... More>
constexpr auto Sequence(Form first, More... more) {
    using Values = std::array<ValueOf<Form>, 1 + sizeof...(More)>;
    return [forms = std::array{first, more...}](const ScriptData& data,
                                                const RequestContext& context) -> std::optional<Values> {
        const ScriptListData* list = data.GetList();
        if (!list || list->size() != forms.size()) return std::nullopt;
        Values values{};
        for (std::size_t i = 0; i < forms.size(); ++i) {
            auto value = forms[i]((*list)[i], context);
            if (!value) return std::nullopt;
            values[i] = *std::move(value);
        }
        return values;
    };
}

/// A list of exactly `kLength` entries of one form, as an array.
template <std::size_t kLength, class Form>
constexpr auto ArrayOf(Form element) {
    return [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
        return Sequence((static_cast<void>(kIndex), element)...);
    }
    (std::make_index_sequence<kLength>());
}

template <class Form>
constexpr auto PointOf(Form x, Form y) {
    return [pair = Sequence(x, y)](const ScriptData& data, const RequestContext& context) {
        const auto values = pair(data, context);
        return values ? std::optional(VoPoint{(*values)[0], (*values)[1]}) : std::nullopt;
    };
}

/// [x, y] as plain numbers, and as measurements.
inline constexpr auto kPoint = PointOf(kReal, kReal);
inline constexpr auto kUnitPoint = PointOf(Unit(UnitType::kHorizontal), Unit(UnitType::kVertical));

}  // namespace As
