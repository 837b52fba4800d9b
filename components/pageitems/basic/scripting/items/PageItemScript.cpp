#include "host/objectmodel/Utils.h"
#include "host/scripting/CScript.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/scripting/IPageItemScriptUtils.h"

namespace {

/// The script object of every page item.
class PageItemScript final : public CScript {
public:
    using CScript::CScript;

    /// The computed class is not kept: it changes with the item's path and content.
    ScriptID GetObjectType(const RequestContext& context) const override {
        const ScriptID computed = Utils<IPageItemScriptUtils>()->GetPageItemType(this);
        const ScriptID given = CScript::GetObjectType(context);
        if (!given) return computed;
        Verify(given == computed, "fObjectType == Utils<IPageItemScriptUtils>()->GetPageItemType( this )");
        return given;
    }

    InterfacePtr<IVoUnknown> QueryParent(VoIID iid, const RequestContext& context) const override {
        return Query<IVoUnknown>(Utils<IPageItemScriptUtils>()->QueryParentObject(this, context), iid);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemScript, kPageItemScriptImpl);
