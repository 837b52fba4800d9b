/*
 * Tells formulas by their IMathMLData; an item without that interface counts as none, and requests
 * are merely recorded.
 */
#include "items/MathMLRecorder.h"

#include "host/items/IMathMLData.h"
#include "objectmodel/HostImplementation.h"

bool MathMLRecorder::IsMathMLObject(const UIDRef& item) const {
    const auto data = Query<IMathMLData>(item);
    return data && data->IsMathML();
}

using MathMLExportUtils = CValueData<IMathMLExportUtils>;

DEFINE_HOST_IMPLEMENTATION(MathMLRecorder);
DEFINE_HOST_IMPLEMENTATION(MathMLExportUtils);
