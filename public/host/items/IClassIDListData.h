#pragma once

#include <vector>

#include "host/commands/CommandData.h"
#include "host/items/ItemIDs.h"

using IClassIDListData = IValueData<std::vector<ClassID>, IID_ICLASSIDLISTDATA>;
