#pragma once

#include "host/database/UIDRef.h"
#include "host/objectmodel/ObjectModelIDs.h"

/// On the session: finds, or makes, the object of one database that stands for an object of another, such as a
/// swatch of the same name and colour.
class IUIDConverter : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IUIDCONVERTER;

    /// `kInvalidUID` when `target` can have nothing for it. `requester` is who asks, for the host's records.
    virtual UID ConvertUID(IDataBase* source, UID uid, IDataBase* target, const IVoUnknown* requester) = 0;
};
