#pragma once

#include <span>

#include "host/database/UIDRef.h"
#include "host/text/TextIDs.h"

/// Below a text frame: the anchored objects that drawing the text left for later, so that they come out on top.
class IDeferredAnchoredObjectList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IDEFERREDANCHOREDOBJECTLIST;

    struct Entry {
        UIDRef object;
        int32_t context = 0;  ///< Only for handing back to `ITextFlowUtils`.
    };

    /// Good until the list changes.
    virtual std::span<const Entry> GetEntries() const = 0;
    virtual void Clear() = 0;
};
