#pragma once

#include "host/attributes/AttributeBossList.h"
#include "host/styles/StyleIDs.h"
#include "host/values/ErrorCode.h"

/// On the session's workspace, in a host that searches for objects: the attributes to look for, and those to give what
/// is found. Both are of the kind of search that is current.
class IFindChangeObjectOptions : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFINDCHANGEOBJECTOPTIONS;

    enum class List { kFind, kChange };

    virtual const AttributeBossList& GetGraphicAttributes(List list) const = 0;

    /// Replaces the whole list, as an undoable change.
    virtual ErrorCode SetGraphicAttributes(List list, const AttributeBossList& attributes) = 0;
};
