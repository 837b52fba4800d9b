#pragma once

#include <vector>

#include "host/database/UIDList.h"
#include "pageitems/geometry/PageItemGeometryIDs.h"

/// Takes stand-offs, the outlines that text wraps around, out of lists of items, or puts them in. Each operation
/// changes the list it is given, and returns it.
class IStandOffUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTANDOFFUTILS;

    /// Reports a list that this leaves empty.
    virtual std::vector<IVoUnknown*>& StripStandOffs(std::vector<IVoUnknown*>& items) const = 0;

    /// Dead items stay.
    virtual UIDList& StripStandOffs(UIDList& items) const = 0;

    /// Appends the stand-offs of the listed items that the list lacks, each once.
    virtual UIDList& ResolveStandOffs(UIDList& items) const = 0;
};
