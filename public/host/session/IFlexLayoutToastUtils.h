#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/session/SessionIDs.h"

/// A combination of settings that flexible layout had to give up.
enum class FlexConflict : int32_t { kHugAndFill = 0, kWrapAndFill = 1, kAutoSize = 2 };

/// The user interface of flexible layout. A host need not have one.
class IFlexLayoutToastUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFLEXLAYOUTTOASTUTILS;

    virtual void ShowConflictToast(FlexConflict conflict) = 0;
    virtual void NoteFlexObjectCreation() = 0;
};
