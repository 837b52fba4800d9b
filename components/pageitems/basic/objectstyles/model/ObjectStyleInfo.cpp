#include "host/objectmodel/CVoUnknown.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"

namespace {

/// The name, based-on style, shortcut and time of one object style.
class ObjectStyleInfo final : public CVoUnknown<IObjectStyleInfo> {
public:
    using CVoUnknown::CVoUnknown;

    UID GetBasedOn() const override { return basedOn_; }

    void SetBasedOn(UID style) override {
        if (style == basedOn_) return;
        // A style of its own based-on chain would never end it: reported, and refused rather than stored.
        if (!Verify(!GetUID(this) || style != GetUID(this),
                    "::GetUID(this) == kInvalidUID || base != ::GetUID(this)")) {
            return;
        }
        PreDirty();
        basedOn_ = style;
    }

    const VoString& GetName() const override { return name_; }

    void SetName(const VoString& name, bool translatable) override {
        if (name == name_) return;  // The text alone counts, not the flag.
        PreDirty();
        name_ = name;
        name_.SetTranslatable(translatable);
    }

    void SetKeyboardShortcut(VirtualKey key, int16_t modifiers) override {
        if (key == key_ && modifiers == modifiers_) return;
        PreDirty();
        key_ = key;
        modifiers_ = modifiers;
    }

    VirtualKey GetKeyboardShortcut(int16_t& modifiers) const override {
        modifiers = modifiers_;
        return key_;
    }

    GlobalTime GetTimeStamp() const override { return timeStamp_; }

    void SetTimeStamp(GlobalTime time) override {
        PreDirty();  // Without comparing: setting the time is an edit of its own.
        timeStamp_ = time;
    }

    const VoString& GetTransientString() const override { return transient_; }
    void SetTransientString(const VoString& text) override { transient_ = text; }

    void ReadWrite(IVoStream& stream) {
        stream.XferReference(basedOn_);
        name_.ReadWrite(stream);
        stream.XferAs<int32_t>(key_);
        stream.XferInt16(modifiers_);
        timeStamp_.ReadWrite(stream);
    }

private:
    UID basedOn_;
    VoString name_;
    VirtualKey key_ = kVirtualNullKey;
    int16_t modifiers_ = 0;
    GlobalTime timeStamp_;
    VoString transient_;
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStyleInfo, kObjectStyleInfoImpl);
