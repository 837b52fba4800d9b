#pragma once

#include "host/database/UIDRef.h"
#include "host/values/ErrorCode.h"

namespace GfxStylesUtils {

enum class Paint : int32_t { kStroke = 0, kFill = 1 };

/// Puts a swatch into the user's tools for the swatch's database, undoably. Fails unless it is of `renderingClass`.
ErrorCode UpdateDefinitionRenderData(ClassID renderingClass, const UIDRef& swatch, Paint paint);

}  // namespace GfxStylesUtils
