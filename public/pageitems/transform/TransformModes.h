#pragma once

#include <cstdint>

/// What becomes of the scale that a transformation gives an item.
enum class ScalingMode : int32_t {
    kKeep = 0,          ///< It stays in the item's matrix.
    kRedefine = 1,      ///< It is baked into the content, and the item reports the scale it had before.
    kByPreference = 2,  ///< As the session's `ITransformSessionPrefs` says.
};

/// What a recorded action works on when it is replayed.
enum class RecordingMode : int32_t { kOnItems = 0, kOnCopies = 1 };
