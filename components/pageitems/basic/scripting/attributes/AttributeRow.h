#pragma once

#include <algorithm>
#include <functional>

#include "host/scripting/GraphicAttrScriptUtility.h"

/// A property that is a graphic attribute, and how a utility gets and puts it.
template <class Utility>
struct AttributeRow {
    ScriptID property;
    ClassID attribute;
    ErrorCode (*access)(Utility& utility, ScriptID property, ClassID attribute);

    /// `kFailure` when the request has no utility.
    ErrorCode AccessThrough(std::optional<Utility>& utility) const {
        return Verify(utility.has_value(), "gasu != nil") ? access(*utility, property, attribute) : kFailure;
    }
};

/// Nil when the table lacks the property.
template <class Utility, std::size_t kSize>
const AttributeRow<Utility>* FindRow(const AttributeRow<Utility> (&rows)[kSize], ScriptID property) {
    const auto row = std::ranges::find(rows, property, &AttributeRow<Utility>::property);
    return row == std::end(rows) ? nullptr : row;
}

/// An access for a row: an operation of the utility, with what it takes after the property and the attribute.
template <auto kOperation, auto... kArguments>
inline constexpr auto kBy = [](auto& utility, ScriptID property, ClassID attribute) {
    return std::invoke(kOperation, utility, property, attribute, kArguments...);
};

template <const auto& kCodes>
inline constexpr auto kByCode = [](auto& utility, ScriptID property, ClassID attribute) {
    return utility.AccessEnumAttribute(property, attribute, kCodes);
};

template <const RealLimits& kLimits>
inline constexpr auto kAsReal = [](auto& utility, ScriptID property, ClassID attribute) {
    return utility.AccessVoRealAttribute(property, attribute, kLimits);
};

template <UnitType kUnit, const RealLimits& kLimits>
inline constexpr auto kAsUnit = [](auto& utility, ScriptID property, ClassID attribute) {
    return utility.AccessUnitAttribute(property, attribute, kUnit, kLimits);
};

inline constexpr auto kAsFlag = kBy<&GraphicAttrScriptUtility::AccessBool16Attribute>;

/// Whose attributes an options object shows. Nil unless the object is of the class `optionsClass`.
inline InterfacePtr<IScript> QueryOwnerOf(const IScript* options, ScriptID optionsClass,
                                          const IScriptRequestData& request) {
    const RequestContext& context = request.GetRequestContext();
    if (options->GetObjectType(context) != optionsClass) return nullptr;
    return Query<IScript>(options->QueryParent(IID_ISCRIPT, context));
}
