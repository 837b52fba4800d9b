/*
 * Stores one optional number per layout attribute in a fixed array indexed by IndexOf, where an
 * empty entry means no override, which differs from an override of 0.
 */
#include <array>

#include "host/styles/IPageItemOverrides.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class PageItemOverrides final : public CVoUnknown<IPageItemOverrides> {
public:
    using CVoUnknown::CVoUnknown;

    std::optional<VoReal> GetOverride(LayoutAttribute attribute) const override {
        return overrides_.at(IndexOf(attribute));
    }

    void SetOverride(LayoutAttribute attribute, VoReal value) override {
        Store(overrides_.at(IndexOf(attribute)), value);
    }

    void ClearOverride(LayoutAttribute attribute) override { Store(overrides_.at(IndexOf(attribute)), std::nullopt); }
    void ClearAllOverrides() override { Store(overrides_, {}); }

    // Serves reading and writing alike. An unset entry takes just a false flag; an entry of 2.5
    // takes true and then 2.5. No attribute is named in the stream, so the array order is part of
    // the format.
    void ReadWrite(IVoStream& stream) {
        for (std::optional<VoReal>& entry : overrides_) {
            bool isSet = entry.has_value();
            VoReal value = entry.value_or(0);
            stream.XferBool(isSet);
            if (isSet) stream.XferReal(value);
            entry = isSet ? std::optional(value) : std::nullopt;
        }
    }

private:
    std::array<std::optional<VoReal>, kLayoutAttributeCount> overrides_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(PageItemOverrides);
