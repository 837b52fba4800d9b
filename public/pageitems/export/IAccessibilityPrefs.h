#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/export/ExportIDs.h"

/// On the session's workspace: two accessibility switches, both on at first. The features that read them decide what
/// they switch. `kSetAccessibilityPrefsCmdBoss` carries one with the new values, and copies both.
class IAccessibilityPrefs : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IACCESSIBILITYPREFS;

    virtual bool GetFirstFlag() const = 0;
    virtual void SetFirstFlag(bool on) = 0;
    virtual bool GetSecondFlag() const = 0;
    virtual void SetSecondFlag(bool on) = 0;
};
