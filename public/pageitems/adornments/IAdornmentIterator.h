#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/adornments/AdornmentIDs.h"

/// Holds adornments and hands them out once, in order. Later changes to the list that filled it don't reach it.
class IAdornmentIterator : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IADORNMENTITERATOR;

    virtual void Append(IVoUnknown* object) = 0;

    /// Borrowed, for as long as the iterator lives; nil after the last.
    virtual IVoUnknown* GetNext() = 0;

    virtual int32_t GetCount() const = 0;
    virtual bool ContainsClass(ClassID classID) const = 0;
};
