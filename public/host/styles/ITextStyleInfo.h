#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/styles/StyleIDs.h"
#include "host/values/VoString.h"

/// On a paragraph style: its name, and the style of the paragraph that follows one of its own.
class ITextStyleInfo : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTSTYLEINFO;

    virtual VoString GetName() const = 0;
    virtual void SetName(const VoString& name) = 0;

    /// The style itself until another is set; never `kInvalidUID`.
    virtual UID GetNextStyle() const = 0;
    /// `kInvalidUID` makes the style follow itself again.
    virtual void SetNextStyle(UID style) = 0;
};
