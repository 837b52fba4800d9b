#pragma once

#include "host/database/UIDRef.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/values/GlobalTime.h"
#include "host/values/VoString.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

/// The identity of an object style. Attribute targets, and the commands that make and edit styles, carry one too.
class IObjectStyleInfo : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTSTYLEINFO;

    struct Shortcut {
        VirtualKey key = kVirtualNullKey;
        int16_t modifiers = 0;

        bool operator==(const Shortcut&) const = default;
    };

    /// None for the root style. A style is never based on itself.
    virtual UID GetBasedOn() const = 0;
    virtual void SetBasedOn(UID style) = 0;

    /// Within the style's group. Setting the same text changes nothing, whatever the flag.
    virtual const VoString& GetName() const = 0;
    virtual void SetName(const VoString& name, bool translatable) = 0;

    virtual Shortcut GetKeyboardShortcut() const = 0;
    virtual void SetKeyboardShortcut(Shortcut shortcut) = 0;

    /// When the style was made, or last edited.
    virtual GlobalTime GetTimeStamp() const = 0;
    virtual void SetTimeStamp(GlobalTime time) = 0;
};
