#pragma once

#include "host/geometry/VoMatrix.h"
#include "host/scripting/ScriptData.h"

/// [x, y], as plain numbers.
inline ScriptData PointValue(VoPoint point) { return ScriptData::Reals({point.x, point.y}); }

/// The six elements.
inline ScriptData MatrixValue(const VoMatrix& m) { return ScriptData::Reals({m.a, m.b, m.c, m.d, m.e, m.f}); }
