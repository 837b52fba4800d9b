#include "host/geometry/VoPoint.h"

#include "host/values/IVoStream.h"

void VoPoint::ReadWrite(IVoStream& stream) {
    stream.XferReal(x);
    stream.XferReal(y);
}
