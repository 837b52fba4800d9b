/*
 * Keeps a single flag on top of `CValueData`: the setter goes through the base's `Store`, and
 * streaming works on the same member.
 */
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/fitting/IContentAwareFitPrefs.h"

namespace {

/// Off at first.
class ContentAwareFitPrefs final : public CValueData<IContentAwareFitPrefs> {
public:
    using CValueData::CValueData;

    void Set(bool isDefault) override { Store(value_, isDefault); }
    // One body serves both directions, as the stream takes the flag by reference.
    void ReadWrite(IVoStream& stream) { stream.XferBool(value_); }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ContentAwareFitPrefs);
