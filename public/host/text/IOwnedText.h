#pragma once

#include "host/selection/TextSelection.h"

/// On a text cell and on hidden text: their part of the story. A footnote carries it as `IID_IFOOTNOTERANGE`, and a
/// note as `IID_INOTERANGE`.
class IOwnedText : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOWNEDTEXT;

    /// `skipMarker` leaves out the number that a footnote begins with.
    virtual TextFocus GetText(bool skipMarker = false) const = 0;
};

/// Only in a host that tracks changes.
class ITrackedChangeUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITRACKEDCHANGEUTILS;

    /// `change` is the script object of a tracked change.
    virtual TextFocus GetChangedText(const IVoUnknown* change) const = 0;
};
