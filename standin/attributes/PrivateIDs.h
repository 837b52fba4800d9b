#pragma once

#include "objectmodel/BossTable.h"

inline constexpr VoIID IID_IATTRIBUTEPOOL{HashName("IAttributePool")};
inline constexpr VoIID IID_ICOLORDATA{HashName("IColorData")};

/// The lowest class among the providers of its services, so that the others can rely on the swatches.
inline constexpr ClassID kPaintSetUpBoss{0x1};
