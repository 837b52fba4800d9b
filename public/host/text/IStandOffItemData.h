#pragma once

#include "host/database/UIDRef.h"
#include "host/text/TextIDs.h"

/// On a stand-off: the path, without a parent, that text wraps around.
class IStandOffItemData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTANDOFFITEMDATA;

    /// The item whose wrap it is.
    virtual UIDRef GetMainItem() const = 0;
    virtual void SetMainItem(UID item) = 0;

    /// Whether the user has reshaped the path, so that it no longer follows the main item by itself.
    virtual bool IsEdited() const = 0;
    virtual void SetEdited(bool edited) = 0;
};
