#pragma once

#include "host/database/UIDRef.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/values/GlobalTime.h"
#include "host/values/VoString.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

/// The identity of an object style. Attribute targets, and the commands that make and edit styles, carry one too.
/// Every setter but `SetTimeStamp` leaves an equal value, and the document, untouched.
class IObjectStyleInfo : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTSTYLEINFO;

    /// `kInvalidUID` for the root style.
    virtual UID GetBasedOn() const = 0;
    /// A style is never based on itself: that is reported, and nothing is stored.
    virtual void SetBasedOn(UID style) = 0;

    /// Within the style's group.
    virtual const VoString& GetName() const = 0;
    /// Compares the text alone: an equal text keeps its flag. A new text takes `translatable`.
    virtual void SetName(const VoString& name, bool translatable) = 0;

    virtual void SetKeyboardShortcut(VirtualKey key, int16_t modifiers) = 0;
    virtual VirtualKey GetKeyboardShortcut(int16_t& modifiers) const = 0;

    /// When the style was made, or last edited. Setting it always counts as a change.
    virtual GlobalTime GetTimeStamp() const = 0;
    virtual void SetTimeStamp(GlobalTime time) = 0;

    /// A string for the record's users, such as the name of a style to base this one on. Never stored, and never a
    /// change of the document.
    virtual const VoString& GetTransientString() const = 0;
    virtual void SetTransientString(const VoString& text) = 0;
};
