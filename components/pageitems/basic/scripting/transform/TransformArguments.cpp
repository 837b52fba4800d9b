/*
 * Translates the loosely typed values that scripts give for spaces, locations and sizes into typed
 * ones. The Parse functions look only at the value and return nothing if it is invalid; the Read
 * functions fetch a parameter from the call and pass it through them. Since codes arrive as
 * integers, ClassifyScriptValue is what keeps a code from being taken for a number, and much of
 * the parsing rests on it. The forms overlap, so the order in which they are tried matters.
 */
#include "pageitems/basic/scripting/transform/TransformArguments.h"

#include <limits>

#include "pageitems/basic/scripting/support/CommonCodes.h"

namespace {

using Geometry::ResizeMethod;
using Geometry::ResizeValue;
using Geometry::ValueSource;
using Transform::CoordinateSpace;
using Transform::TransformOrigin;
using Elements = std::span<const ScriptData>;

/// A host may keep the index, plus one, in the bits above the ruler flag.
constexpr int32_t kLastRulerIndex = std::numeric_limits<int32_t>::max() / 2 - 1;

bool IsCode(const ScriptData& value) { return ClassifyScriptValue(value) == ScriptData::s_enumeration; }

// Codes are refused, or a bounds kind in the place of a width would pass as a huge size.
std::optional<VoReal> ParseNumber(const ScriptData& value) { return IsCode(value) ? std::nullopt : value.GetVoReal(); }

std::optional<VoPoint> ParsePair(const ScriptData& value) { return As::kPoint(value, {}); }

/// An anchor or [u, v], which may be followed by a bounds kind, and that by a space.
std::optional<TransformOrigin> ParseBoundsLocation(Elements elements) {
    if (elements.empty() || elements.size() > 3) return std::nullopt;
    const auto anchor = kAnchorCodes(elements[0]);
    // An anchor is turned into fractions of the bounds, so that from here on it is treated like a
    // [u, v] pair.
    const auto fractions = anchor ? FractionsOf(*anchor) : ParsePair(elements[0]);
    const auto kind = elements.size() > 1 ? kBoundsKindCodes(elements[1]) : Geometry::BoundsKind::kStroke;
    const bool namesSpace = elements.size() > 2;
    const auto space = namesSpace ? ParseSpace(elements[2]) : CoordinateSpace::Pasteboard();
    if (!fractions || !kind || !space) return std::nullopt;
    const auto location = TransformOrigin::InBounds(*space, *kind, *fractions);
    // A space that was filled in is marked as such, which lets it be told from a pasteboard that
    // the script named.
    return namesSpace ? location : location.WithSpaceDefaulted();
}

/// A point, and what says how it is meant.
std::optional<TransformOrigin> ParsePointLocation(VoPoint point, Elements rest, bool rulerFlag) {
    if (rest.empty()) return TransformOrigin::AtPoint(CoordinateSpace::Inner(), point).WithSpaceDefaulted();
    if (rest.size() == 1) {
        // The three meanings of a single element exclude each other: a space code, a plain integer
        // as page index, or a place. An anchor code is no s_integer to ClassifyScriptValue, so it
        // falls through to ParseBoundsLocation and is not taken for an index.
        if (const auto space = ParseSpace(rest[0])) return TransformOrigin::AtPoint(*space, point);
        if (ClassifyScriptValue(rest[0]) == ScriptData::s_integer) {
            const int32_t index = *rest[0].GetInt32();
            // Zero is a valid index; the upper limit keeps room for the packing described at
            // kLastRulerIndex.
            if (index < 0 || index > kLastRulerIndex) return std::nullopt;
            return TransformOrigin::OnRulerOfPage(point, index, rulerFlag);
        }
    }
    const auto pageFinder = ParseBoundsLocation(rest);
    return pageFinder ? std::optional(TransformOrigin::OnRuler(point, *pageFinder, rulerFlag)) : std::nullopt;
}

bool ParseDimension(const ScriptData& element, ResizeValue& value, VoReal& provided, ValueSource& source) {
    // A constraint takes the place of the number: the dimension is marked as calculated and
    // provided keeps the 0 that ParseResizeValue put there.
    if (const auto constraint = kResizeConstraintCodes(element)) {
        value.constraint = *constraint;
        source = ValueSource::kValueCalculated;
        return true;
    }
    const auto number = ParseNumber(element);
    provided = number.value_or(0);
    return number.has_value();
}

std::optional<ResizeValue> ParseDimensions(Elements elements, ResizeValue value) {
    if (elements.size() != 2 && elements.size() != 3) return std::nullopt;
    if (!ParseDimension(elements[0], value, value.provided_x, value.x_source)) return std::nullopt;
    if (!ParseDimension(elements[1], value, value.provided_y, value.y_source)) return std::nullopt;
    // One dimension has to be given for the other to be derived from it. [200, constraint] gives
    // provided_x = 200 and a calculated y; two constraints are invalid.
    if (value.x_source == ValueSource::kValueCalculated && value.y_source == value.x_source) return std::nullopt;
    if (elements.size() == 2) return value;
    const auto space = ParseSpace(elements[2]);
    if (!space) return std::nullopt;
    // Without a third element, value keeps its own default space and the mark that goes with it.
    value.space = *space;
    value.spaceDefaulted = false;
    return value;
}

std::optional<ResizeValue> ParseRatio(Elements elements, ResizeValue value) {
    if (elements.size() != 1 && elements.size() != 2) return std::nullopt;
    if (!ParseDimension(elements[0], value, value.provided_x, value.x_source)) return std::nullopt;
    // A ratio concerns both dimensions, so a constraint makes both calculated. It has to stand
    // alone, and a second element after it is invalid.
    value.y_source = value.x_source;
    if (value.x_source == ValueSource::kValueCalculated) {
        return elements.size() == 1 ? std::optional(value) : std::nullopt;
    }
    // A single ratio is a width to a height of 1: [1.5] becomes 1.5 and 1.0, the same proportion
    // as [3, 2].
    const auto second = elements.size() == 2 ? ParseNumber(elements[1]) : 1.0;
    if (!second) return std::nullopt;
    value.provided_y = *second;
    return value;
}

}  // namespace

ScriptData::Type ClassifyScriptValue(const ScriptData& value) {
    // Only integers are compared with the code tables, so a real number is never taken for a code,
    // whatever its value.
    if (value.GetType() != ScriptData::s_integer) return value.GetType();
    // A table added to the forms parsed here has to be added to this test too, or its codes would
    // count as plain numbers.
    const bool isCode = kAnchorCodes(value) || kBoundsKindCodes(value) || kSpaceCodes(value) ||
                        kResizeConstraintCodes(value) || kResizeMethodCodes(value) || kComponentCodes(value);
    return isCode ? ScriptData::s_enumeration : ScriptData::s_integer;
}

std::optional<CoordinateSpace> ParseSpace(const ScriptData& value, const RequestContext&) {
    const auto kind = kSpaceCodes(value);
    return kind ? std::optional(CoordinateSpace{*kind}) : std::nullopt;
}

std::optional<SpaceAndBoundsKind> ParseSpaceAndBoundsKind(const ScriptData& value, SpaceAndBoundsKind defaults) {
    // A code that is neither space nor kind is invalid, whereas a value that is neither code nor
    // list falls back to the defaults.
    if (IsCode(value)) {
        if (const auto space = ParseSpace(value)) return SpaceAndBoundsKind{*space, defaults.kind};
        if (const auto kind = kBoundsKindCodes(value)) return SpaceAndBoundsKind{defaults.space, *kind};
        return std::nullopt;
    }
    const ScriptListData* list = value.GetList();
    if (!list) return defaults;
    if (list->size() != 2) return std::nullopt;
    // Looking at the first element settles the order. For [kind, space] the space is taken from
    // the back and the kind from the front; two spaces fail because the second is no kind.
    const bool spaceIsFirst = ParseSpace(list->front()).has_value();
    const auto space = ParseSpace(spaceIsFirst ? list->front() : list->back());
    const auto kind = kBoundsKindCodes(spaceIsFirst ? list->back() : list->front());
    return space && kind ? std::optional(SpaceAndBoundsKind{*space, *kind}) : std::nullopt;
}

std::optional<TransformOrigin> ParseTransformOrigin(const ScriptData& value, bool rulerFlag) {
    const ScriptListData* list = value.GetList();
    if (!list) return ParseBoundsLocation({&value, 1});
    if (list->empty()) return std::nullopt;
    // Has to come before the test for a point, since [u, v] looks just like [x, y]. A kind in
    // second place marks the first element as a place in the bounds; [[x, y], place, kind] has its
    // kind third and goes on to the next test.
    if (list->size() > 1 && kBoundsKindCodes((*list)[1])) return ParseBoundsLocation(*list);
    if (const auto point = ParsePair(list->front())) {
        return ParsePointLocation(*point, Elements(*list).subspan(1), rulerFlag);
    }
    // Here the list itself may be the point. Codes are integers and could pass as coordinates, so
    // a list that contains one, such as an anchor followed by a space, is refused.
    const auto point = std::ranges::none_of(*list, IsCode) ? ParsePair(value) : std::nullopt;
    return point ? std::optional(TransformOrigin::AtPoint(CoordinateSpace::Pasteboard(), *point)) : std::nullopt;
}

std::optional<ResizeValue> ParseResizeValue(const ScriptData& value, ResizeMethod method) {
    const ScriptListData* list = value.GetList();
    if (!list) return std::nullopt;
    const bool reshapes =
        method == ResizeMethod::kReshapeKeepingArea || method == ResizeMethod::kReshapeKeepingPerimeter;
    // Both parsers get a copy of the same starting value, so a dimension that is not given stays
    // 0.
    return (reshapes ? ParseRatio : ParseDimensions)(*list, {.method = method, .provided_x = 0, .provided_y = 0});
}

std::optional<SpaceAndBoundsKind> ReadSpaceAndBoundsKind(ScriptCall& call, const CoordinateSpace& byDefault) {
    return call.Required(p_In, [&](const ScriptData& value, const RequestContext&) {
        // Only the space is passed as a default; the kind comes from the initializer in
        // SpaceAndBoundsKind.
        return ParseSpaceAndBoundsKind(value, {byDefault});
    });
}

std::optional<TransformOrigin> ReadLocation(ScriptCall& call, ScriptID parameter) {
    // The flag affects only locations on a ruler. Without it they are read as if it were false.
    const bool rulerFlag = call.IfReadable(p_CodeSeeR, As::kBoolean).value_or(false);
    return call.Required(parameter, [&](const ScriptData& value, const RequestContext&) {
        return ParseTransformOrigin(value, rulerFlag);
    });
}
