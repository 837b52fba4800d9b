#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/styles/StyleIDs.h"

class VoString;

/// On a workspace: its object styles. Every UID lies in the workspace's database, and is `kInvalidUID` for no style.
class IStyleGroupManager : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTSTYLEGROUPMANAGER;

    /// The default style of graphic frames.
    virtual UID GetDefaultStyleUID() const = 0;
    virtual UID GetDefaultTextFrameStyleUID() const = 0;
    virtual UID GetDefaultGridStyleUID() const = 0;

    /// The style "[None]", which is made when it is missing.
    virtual UID GetRootStyleUID() = 0;

    virtual UID FindByName(const VoString& name) const = 0;
};
