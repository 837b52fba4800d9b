/*
 * Instantiates `CValueData` for `IRectListData` and registers it under `kRectListDataImpl`.
 */
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/resize/IRectListData.h"

using RectListData = CValueData<IRectListData>;

DEFINE_IMPLEMENTATION(RectListData, kRectListDataImpl);
