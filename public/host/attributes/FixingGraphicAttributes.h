#pragma once

#include "host/objectmodel/FvThreading.h"

/// True while a module rewrites the graphic attributes of stored data in place, such as those of styles of an older
/// document; set and cleared by that module, on its own context.
extern FvThreading::ThreadLocal<bool> tl_FixingGraphicAttributes;
