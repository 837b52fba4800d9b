/*
 * Holds ruler settings, each a single value with its own `ReadWrite`. `StoredSetting` serves those
 * that travel as a 32-bit integer and takes the initial value as a template argument, while the
 * zero point is a point and streams itself.
 */
#include "host/document/RulerSettings.h"

#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

template <class I, typename I::Value kInitial>
class StoredSetting final : public CVoUnknown<I> {
public:
    using CVoUnknown<I>::CVoUnknown;

    void Set(typename I::Value value) override { this->Store(value_, value); }
    const typename I::Value& Get() const override { return value_; }

    // A value type used with this template has to convert to `int32_t` and back without loss.
    void ReadWrite(IVoStream& stream) { stream.XferAs<int32_t>(value_); }

private:
    typename I::Value value_ = kInitial;
};

using CoordinatePrefs = StoredSetting<ICoordinatePrefs, RulerOriginKind::kSpread>;
using BindingIndex = StoredSetting<IBindingIndex, -1>;

class RulerZeroPoint final : public CValueData<IRulerZeroPoint> {
public:
    using CValueData::CValueData;

    void Set(VoPoint point) override { Store(value_, point); }

    void ReadWrite(IVoStream& stream) { value_.ReadWrite(stream); }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(CoordinatePrefs);
DEFINE_HOST_IMPLEMENTATION(BindingIndex);
DEFINE_HOST_IMPLEMENTATION(RulerZeroPoint);
