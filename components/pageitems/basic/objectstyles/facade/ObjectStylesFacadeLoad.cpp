#include "pageitems/basic/objectstyles/facade/ObjectStylesFacade.h"

ErrorCode ObjectStylesFacade::LoadObjectStylesWithDialog(const std::string&) const { return kFailure; }
ErrorCode ObjectStylesFacade::LoadObjectStylesFromPath(IVoUnknown*, int16_t, const std::string&, const StyleLoadMaps&,
                                                       int32_t) const {
    return kFailure;
}
ErrorCode ObjectStylesFacade::LoadObjectStylesFromFile(IVoUnknown*, int16_t, const FvFile&, const StyleLoadMaps&,
                                                       int32_t) const {
    return kFailure;
}
