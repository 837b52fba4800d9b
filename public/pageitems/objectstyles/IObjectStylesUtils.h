#pragma once

#include "host/database/UIDRef.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

/// Moves attributes between object styles and attribute targets (`kObjectStyleAttrTargetBoss`).
class IObjectStylesUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTSTYLESUTILS;

    /// Gives the target the style's enabled categories and its attributes. A `fallback` style of the same database
    /// fills the categories that the style leaves open.
    virtual void FillTargetFromStyle(const UIDRef& style, IVoUnknown* target, UID fallback = kInvalidUID) const = 0;
};
