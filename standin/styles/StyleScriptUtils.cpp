#include "host/document/IDocument.h"
#include "host/styles/IStyleScriptUtils.h"
#include "host/values/Translation.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/scripting/ScriptIDs.h"

namespace {

class StyleScriptUtils final : public CVoUnknown<IStyleScriptUtils> {
public:
    using CVoUnknown::CVoUnknown;

    /// Only object styles have a manager in this host.
    InterfacePtr<IStyleGroupManager> QueryStyleGroupManager(const IScript* object, const RequestContext&,
                                                            ScriptID styleClass) const override {
        if (!object || styleClass != c_ObjectStyle) return nullptr;
        return Query<IStyleGroupManager>(GetWorkspaceRef(GetDataBase(object)));
    }

    VoString MakeUniqueNameInGroup(const IStyleGroupHierarchy* parent, const VoString& base) const override {
        VoString candidate;
        int64_t number = 0;
        do {
            candidate = VoString(Translated(base).Text()).AppendNumber(++number);
        } while (parent && parent->FindByName(candidate));
        return candidate;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StyleScriptUtils);
