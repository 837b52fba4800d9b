#pragma once

#include "host/database/IDataBase.h"
#include "host/objectmodel/InterfacePtr.h"
#include "host/scripting/ScriptingIDs.h"

/// What scripts address.
class IScriptTargetUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISCRIPTTARGETUTILS;

    /// The root object of the database, the document or the session's workspace; the session's workspace for nil.
    virtual InterfacePtr<IVoUnknown> QueryRootObject(IDataBase* database) const = 0;
};
