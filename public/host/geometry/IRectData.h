#pragma once

#include "host/commands/CommandData.h"
#include "host/geometry/GeometryIDs.h"
#include "host/geometry/VoRect.h"

using IRectData = IValueData<VoRect, IID_IRECTDATA>;
