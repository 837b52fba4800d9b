#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/styles/StyleIDs.h"

/// On a workspace: the kinds of style, by the interfaces of their directories, that a load is bringing in. Not stored.
class IStyleLoadMode : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTYLELOADMODE;

    virtual void SetLoading(VoIID styleType, bool loading) = 0;
    virtual bool IsLoading(VoIID styleType) const = 0;
};
