/*
 * Turns paths, their box, an optional matrix and optional graphic bounds into one flat list of
 * script values, and reads such a list back. Flatten and FlatGeometryReader have to agree on order
 * and entry counts, as the list carries no labels. The reader walks forward through one shared
 * position and remembers its first error, after which reads yield empty values. What ReadAll
 * returns is therefore meaningful only if no error was recorded.
 */
#include "pageitems/basic/scripting/utils/FlatGeometry.h"

namespace {

constexpr std::size_t kLeastEntriesOfPath = 2;   // Its count and its open flag.
constexpr std::size_t kLeastEntriesOfPoint = 3;  // Its type and its anchor.
constexpr std::size_t kEntriesOfRect = 4;
constexpr std::size_t kEntriesOfMatrix = 6;

}  // namespace

ScriptData Flatten(const FlatGeometry& geometry) {
    ScriptListData list;
    const auto addInteger = [&](auto value) { list.push_back(ScriptData::Integer(static_cast<int32_t>(value))); };
    const auto addPoint = [&](VoPoint point) {
        list.push_back(ScriptData::Real(point.x));
        list.push_back(ScriptData::Real(point.y));
    };
    const auto addRect = [&](const VoRect& rect) {
        addPoint(rect.LeftTop());
        addPoint(rect.RightBottom());
    };

    // One path with a single corner point gives 10 entries: path count, point count, type, x, y,
    // open flag and the four of the box.
    addInteger(geometry.paths.size());
    for (const PathValue& path : geometry.paths) {
        addInteger(path.points.size());
        for (const VoPathPoint& point : path.points) {
            addInteger(point.GetAnchorType());
            addPoint(point.GetAnchorPoint());
            // A corner point takes 3 entries, any other 7, so the type has to come first for the
            // reader to know how many follow.
            if (point.IsCorner()) continue;
            addPoint(point.GetLeftDirPoint());
            addPoint(point.GetRightDirPoint());
        }
        list.push_back(ScriptData::Boolean(path.isOpen));
    }
    addRect(geometry.pathBox);
    if (geometry.matrix) {
        for (const VoReal element : geometry.matrix->Elements()) list.push_back(ScriptData::Real(element));
    }
    if (geometry.graphicBounds) addRect(*geometry.graphicBounds);
    return ScriptData::List(std::move(list));
}

template <class T>
T FlatGeometryReader::Read(std::optional<T> (ScriptData::*get)() const) {
    // Running out of entries is a range error, a value of the wrong type an invalid one. Once
    // either is recorded, position_ no longer moves.
    if (Remaining() == 0) Fail(kScriptRangeError);
    if (error_ != kSuccess) return {};
    const std::optional<T> value = (list_[position_++].*get)();
    if (!value) Fail(kScriptInvalidValueError);
    return value.value_or(T{});
}

FlatGeometry FlatGeometryReader::ReadAll() {
    FlatGeometry geometry;
    geometry.paths = ReadPaths();
    geometry.pathBox = ReadRect();
    // Only the number of entries left tells which optional parts are there: 10 mean both, 6 the
    // matrix, 4 the bounds. The matrix has to be tested first, and a further optional part could
    // make these lengths ambiguous.
    if (Remaining() >= kEntriesOfMatrix) geometry.matrix = ReadMatrix();
    if (Remaining() >= kEntriesOfRect) geometry.graphicBounds = ReadRect();
    return geometry;
}

std::vector<PathValue> FlatGeometryReader::ReadPaths() {
    std::vector<PathValue> paths(ReadCount(kLeastEntriesOfPath));
    for (PathValue& path : paths) {
        path.points.resize(ReadCount(kLeastEntriesOfPoint));
        for (VoPathPoint& point : path.points) point = ReadPathPoint();
        path.isOpen = Read(&ScriptData::GetBoolean);
    }
    return paths;
}

// Braces guarantee that the reads run from left to right; with parentheses their order, and so the
// coordinates, would be unspecified.
VoRect FlatGeometryReader::ReadRect() { return VoRect{ReadReal(), ReadReal(), ReadReal(), ReadReal()}; }

VoMatrix FlatGeometryReader::ReadMatrix() {
    return VoMatrix{ReadReal(), ReadReal(), ReadReal(), ReadReal(), ReadReal(), ReadReal()};
}

std::size_t FlatGeometryReader::ReadCount(std::size_t leastEntriesEach) {
    const int32_t count = Read(&ScriptData::GetInt32);
    // Checked before the caller allocates. With 10 entries left and at least 3 to a point, a count
    // above 3 cannot be true, so a huge number never reaches resize().
    if (count >= 0 && static_cast<std::size_t>(count) <= Remaining() / leastEntriesEach) return count;
    Fail(kScriptRangeError);
    return 0;
}

VoReal FlatGeometryReader::ReadReal() { return Read(&ScriptData::GetVoReal); }

VoPoint FlatGeometryReader::ReadPoint() { return VoPoint{ReadReal(), ReadReal()}; }

VoPathPoint FlatGeometryReader::ReadPathPoint() {
    const PathPointType type{Read(&ScriptData::GetInt32)};
    // After a bad type the function runs on, but its reads return zeros and consume nothing.
    if (type < PathPointType::kSmooth || type > PathPointType::kCorner) Fail(kScriptInvalidValueError);
    const VoPoint anchor = ReadPoint();
    if (type == PathPointType::kCorner) return VoPathPoint(anchor);
    // The list has the anchor first, the constructor has it between the two direction points,
    // hence the named values.
    const VoPoint left = ReadPoint();
    return {type, left, anchor, ReadPoint()};
}

void FlatGeometryReader::Fail(ErrorCode error) {
    // Later errors are mostly consequences of the first, so that one is kept.
    if (error_ == kSuccess) error_ = error;
}
