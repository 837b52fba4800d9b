#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/transform/IVoMatrixListData.h"

DEFINE_IMPLEMENTATION(CValueData<IVoMatrixListData>, kVoMatrixListDataImpl);
