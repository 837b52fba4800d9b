#pragma once

#include <vector>

#include "host/commands/CommandData.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

// The data of the object-style commands beside the host's. A style command names its style by `IUIDData`, which wins,
// or by the full path in `IStringData`. The flags `IID_IOBJSTYLESSHOWALERTFLAG`, `IID_IAPPLYATTRSFLAG`,
// `IID_IDEFAULTFRAMEGRIDFLAG` and `IID_IOBJSTYLESGRIDLOCALEFLAG` are `IBoolData` under those IDs; the names of
// `IID_IOLDOBJECTSTYLEDATA` and `IID_IACTIVELYUSEDSTYLESDATA` are `IStringListData`, and the one of
// `IID_INEWOBJECTSTYLEDATA` is `IStringData`.

/// On a default-style command: the categories whose overrides the defaults lose.
using ICategoryIDListData = IValueData<std::vector<CategoryID>, IID_ICATEGORYIDLISTDATA>;

/// The suite that asked for an edit of a style from the defaults.
using IEditingSuiteData = IValueData<InterfacePtr<IVoUnknown>, IID_IEDITINGSUITEDATA>;
