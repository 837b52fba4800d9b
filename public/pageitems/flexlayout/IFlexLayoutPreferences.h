/*
 * Hands the preferences over as one whole record: to change a single field, get the copy, alter it
 * and set it back.
 */
#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/flexlayout/FlexAttrs.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"

/// On the session's workspace. Saved, but not undone.
class IFlexLayoutPreferences : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFLEXLAYOUTPREFERENCES;

    virtual FlexLayoutPrefs GetPreferences() const = 0;
    virtual void SetPreferences(const FlexLayoutPrefs& preferences) = 0;
};
