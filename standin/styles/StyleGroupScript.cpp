#include "host/scripting/CScript.h"
#include "host/styles/CStyleGroupHierarchy.h"
#include "host/styles/StyleCmdData.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/PrivateScriptUtils.h"

namespace {

/// A style group, or the root group of a tree, as scripts see it. A group inside another has that one for its parent;
/// one at the top has the root group when the request asks for it, else the document or the application.
class StyleGroupScript final : public CScript {
public:
    using CScript::CScript;

    ScriptID GetObjectType(const RequestContext&) const override {
        return IsRoot() ? c_RootObjectStyleGroup : c_ObjectStyleGroup;
    }

    InterfacePtr<IVoUnknown> QueryParent(VoIID iid, const RequestContext& context) const override {
        const auto node = Sibling<IStyleGroupHierarchy>();
        const auto parent = node ? node->QueryParent() : nullptr;
        if (!parent || IsRoot()) return CScript::QueryParent(iid, context);
        const bool isTopLevel = GetUID(parent) == node->GetRootUID();
        if (!isTopLevel || PrivateScriptUtils::Get().UsesRootGroupAsStyleParent(context)) {
            return Query<IVoUnknown>(parent, iid);
        }
        return CScript::QueryParent(iid, context);
    }

private:
    bool IsRoot() const {
        const auto node = Sibling<IStyleGroupHierarchy>();
        return node && node->GetHierarchyType() == IStyleGroupHierarchy::kHierarchyTypeRoot;
    }
};

/// The name of a group, as its tree keeps it. Setting it renames the group.
class StyleGroupSetInfo final : public CVoUnknown<IStyleSetInfo> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(VoString name) override {
        if (auto* group = dynamic_cast<CStyleGroupHierarchy*>(Sibling<IStyleGroupHierarchy>())) {
            group->SetGroupName(name);
        }
    }
    const VoString& Get() const override {
        const auto node = Sibling<IStyleGroupHierarchy>();
        name_ = node ? node->GetName(false) : VoString();
        return name_;
    }

private:
    mutable VoString name_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StyleGroupScript);
DEFINE_HOST_IMPLEMENTATION(StyleGroupSetInfo);
