#pragma once

#include <vector>

#include "host/database/UIDRef.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"

/// On the session: the root flex containers that wait for a pass, each once, in the order of their first change.
class IFlexInvalidationTable : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFLEXINVALIDATIONTABLE;

    virtual void Add(const UIDRef& root) = 0;
    virtual bool Contains(const UIDRef& root) const = 0;
    virtual void Remove(const UIDRef& root) = 0;
    virtual bool HasEntries() const = 0;
    virtual std::vector<UIDRef> GetAll() const = 0;
};
