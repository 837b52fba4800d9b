/*
 * Keeps two accessibility flags, both on until changed, and streams them as two bools.
 */
#include "host/objectmodel/CVoUnknown.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/export/IAccessibilityPrefs.h"

namespace {

class AccessibilityPrefs final : public CVoUnknown<IAccessibilityPrefs> {
public:
    using CVoUnknown::CVoUnknown;

    bool GetFirstFlag() const override { return first_; }
    void SetFirstFlag(bool on) override { Store(first_, on); }
    bool GetSecondFlag() const override { return second_; }
    void SetSecondFlag(bool on) override { Store(second_, on); }

    void ReadWrite(IVoStream& stream) {
        // The stream holds no names for the flags, so their order is the format; swapping the
        // lines would exchange the flags in stored data.
        stream.XferBool(first_);
        stream.XferBool(second_);
    }

private:
    bool first_ = true;
    bool second_ = true;
};

}  // namespace

DEFINE_IMPLEMENTATION(AccessibilityPrefs, kAccessibilityPrefsImpl);
