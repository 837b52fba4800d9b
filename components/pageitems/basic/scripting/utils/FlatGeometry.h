#pragma once

#include <optional>
#include <vector>

#include "host/geometry/VoMatrix.h"
#include "host/geometry/VoPathPoint.h"
#include "host/scripting/ScriptData.h"

struct PathValue {
    std::vector<VoPathPoint> points;
    bool isOpen = true;
};

/// What `p_ItemGeometry` holds, in the order of its one flat list.
struct FlatGeometry {
    std::vector<PathValue> paths;
    VoRect pathBox;
    std::optional<VoMatrix> matrix;
    std::optional<VoRect> graphicBounds;
};

ScriptData Flatten(const FlatGeometry& geometry);

/// Walks such a list, and trusts none of its counts. After the first failure, every read gives a default value.
class FlatGeometryReader {
public:
    explicit FlatGeometryReader(const ScriptListData& list) : list_(list) {}

    /// The matrix and the graphic bounds are there when enough entries remain.
    FlatGeometry ReadAll();

    std::vector<PathValue> ReadPaths();
    VoRect ReadRect();
    VoMatrix ReadMatrix();

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return list_.size() - position_; }

    /// `kScriptRangeError` for a list that is too short for its counts, `kScriptInvalidValueError` for a wrong entry.
    ErrorCode Error() const { return error_; }

private:
    template <class T>
    T Read(std::optional<T> (ScriptData::*get)() const);

    std::size_t ReadCount(std::size_t leastEntriesEach);
    VoReal ReadReal();
    VoPoint ReadPoint();
    VoPathPoint ReadPathPoint();
    void Fail(ErrorCode error);

    const ScriptListData& list_;
    std::size_t position_ = 0;
    ErrorCode error_ = kSuccess;
};
