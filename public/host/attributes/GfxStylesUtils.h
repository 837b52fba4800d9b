#pragma once

#include "host/attributes/AttributeBossList.h"
#include "host/database/UIDRef.h"
#include "host/values/ErrorCode.h"

namespace GfxStylesUtils {

enum class Paint : int32_t { kStroke = 0, kFill = 1 };

/// Puts a swatch into the user's tools for the swatch's database, undoably. Fails unless it is of `renderingClass`.
ErrorCode UpdateDefinitionRenderData(ClassID renderingClass, const UIDRef& swatch, Paint paint);

/// Applies to `list` the graphic defaults of the database's workspace, every class that they hold.
void AddDefaultAttributesToList(IDataBase* database, AttributeBossList& list);

}  // namespace GfxStylesUtils
