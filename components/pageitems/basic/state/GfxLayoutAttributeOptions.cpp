/*
 * Keeps a value and an on/off flag for each of x, y, width and height, along with a position
 * reference for each axis and a reference point. Setters pass their changes through Store, and the
 * type of an attribute is checked before it is used as an index. ReadWrite transfers the whole
 * state in one fixed order.
 */
#include <array>

#include "host/objectmodel/CVoUnknown.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/state/IGfxLayoutAttributeOptions.h"

namespace {

class GfxLayoutAttributeOptions final : public CVoUnknown<IGfxLayoutAttributeOptions> {
public:
    using CVoUnknown::CVoUnknown;

    void SetXReference(PositionReference reference) override { Store(xReference_, reference); }
    void SetYReference(PositionReference reference) override { Store(yReference_, reference); }
    PositionReference GetXReference() const override { return xReference_; }
    PositionReference GetYReference() const override { return yReference_; }

    void SetAttribute(VoReal value, bool enabled, LayoutAttribute type) override {
        if (!Verify(IsValid(type), "What is this attribute type you are willing to set?")) return;
        Setting& setting = settings_[IndexOf(type)];
        // Skips the store when nothing would change: for an attribute that is on at 10, setting 10
        // and on does nothing, while 10 and off is stored.
        if (setting.enabled != enabled || !AreEqual(setting.value, value)) Store(setting, {value, enabled});
    }

    std::optional<Setting> GetAttribute(LayoutAttribute type) const override {
        if (!Verify(IsValid(type), "What is this attribute type you are willing to query?")) return std::nullopt;
        return settings_[IndexOf(type)];
    }

    // Clears only the flag. The value stays, so EnableAttribute brings the attribute back with its
    // last value.
    void DisableAttribute(LayoutAttribute type) override {
        if (!Verify(IsValid(type), "This is not the attribute to be disabled")) return;
        Store(settings_[IndexOf(type)].enabled, false);
    }

    void EnableAttribute(LayoutAttribute type) override {
        if (!Verify(IsValid(type), "This is not the attribute to be enabled")) return;
        Store(settings_[IndexOf(type)].enabled, true);
    }

    ReferencePoint GetReferencePoint() const override { return referencePoint_; }
    void SetReferencePoint(ReferencePoint point) override { Store(referencePoint_, point); }

    // An invalid type simply reads as disabled, without the report that the other attribute
    // methods make.
    bool IsAttributeEnabled(LayoutAttribute type) const override {
        return IsValid(type) && settings_[IndexOf(type)].enabled;
    }

    void ReadWrite(IVoStream& stream) {
        using enum LayoutAttribute;
        // Height before width: the stored order.
        static constexpr LayoutAttribute kStoredOrder[] = {kX, kY, kHeight, kWidth};
        stream.XferAs<int32_t>(xReference_);
        stream.XferAs<int32_t>(yReference_);
        // All four flags come before the four values. Data already stored depends on this sequence
        // and on the int32_t width of the enums, so neither can change without making it
        // unreadable.
        for (const LayoutAttribute type : kStoredOrder) stream.XferBool(settings_[IndexOf(type)].enabled);
        for (const LayoutAttribute type : kStoredOrder) stream.XferReal(settings_[IndexOf(type)].value);
        stream.XferAs<int32_t>(referencePoint_);
    }

private:
    static constexpr VoReal kDefaultSize = 120;

    // Positions start at 0 and sizes at kDefaultSize. The entries have to follow the order that
    // IndexOf gives.
    std::array<Setting, kLayoutAttributeCount> settings_{{{0}, {0}, {kDefaultSize}, {kDefaultSize}}};
    PositionReference xReference_ = PositionReference::kPageEdge;
    PositionReference yReference_ = PositionReference::kPageEdge;
    ReferencePoint referencePoint_ = ReferencePoint::kTopLeft;
};

}  // namespace

DEFINE_IMPLEMENTATION(GfxLayoutAttributeOptions, kGfxLayoutAttributeOptionsImpl);
