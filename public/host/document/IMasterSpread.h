#pragma once

#include "host/document/DocumentIDs.h"
#include "host/objectmodel/IVoUnknown.h"
#include "host/values/VoString.h"

/// What tells a master from the others of its document, and finds its like in another.
struct MasterName {
    VoString prefix;
    VoString name;

    bool operator==(const MasterName&) const = default;
};

/// Makes a spread a master.
class IMasterSpread : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IMASTERSPREAD;

    virtual const MasterName& GetName() const = 0;
    virtual void SetName(const MasterName& name) = 0;
};
