#pragma once

#include "host/database/UIDRef.h"
#include "host/paths/PathIDs.h"

/// Looks after live shapes: rectangles whose corners the user edits by handles. A host need not supply it.
class ILiveShapeUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILIVESHAPEUTILS;

    /// The item is about to be scaled along other axes than its own, after which it may be no rectangle.
    virtual void RotatedItemWillResize(const UIDRef& item) = 0;
};
