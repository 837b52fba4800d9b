/*
 * Finds the object that a script's object tree starts from: the root object of the given database
 * or, when the database is null, the workspace of the current session.
 */
#include "host/objectmodel/ISession.h"
#include "host/scripting/IScriptTargetUtils.h"
#include "objectmodel/HostImplementation.h"

namespace {

class ScriptTargetUtils final : public CVoUnknown<IScriptTargetUtils> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<IVoUnknown> QueryRootObject(IDataBase* database) const override {
        if (!database) return GetExecutionContextSession()->QueryWorkspace();
        return Query<IVoUnknown>(GetRootRef(database));
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ScriptTargetUtils);
