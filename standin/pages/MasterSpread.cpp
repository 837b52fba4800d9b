/*
 * Keeps the name of a master spread, a prefix and a name, which are set together.
 */
#include "host/document/IMasterSpread.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class MasterSpread final : public CVoUnknown<IMasterSpread> {
public:
    using CVoUnknown::CVoUnknown;

    const MasterName& GetName() const override { return name_; }
    void SetName(const MasterName& name) override { Store(name_, name); }

    void ReadWrite(IVoStream& stream) {
        // The prefix is stored first; the order must stay as it is for stored names to be read
        // back right.
        name_.prefix.ReadWrite(stream);
        name_.name.ReadWrite(stream);
    }

private:
    MasterName name_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(MasterSpread);
