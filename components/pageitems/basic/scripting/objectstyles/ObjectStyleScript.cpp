/*
 * Answers two questions about an object style's script object: its type, and which object
 * scripting sees as its parent. The parent is worked out from the style's place in the group
 * hierarchy, combined with the version and parent rules of the request context. The root group,
 * the enclosing group, the document and the application are tried in that order.
 */
#include "host/objectmodel/Utils.h"
#include "host/scripting/CScript.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/styles/IStyleScriptUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/scripting/ScriptIDs.h"

namespace {

/// The script object of every object style. Its parent is the group that holds it, or its document.
class ObjectStyleScript final : public CScript {
public:
    using CScript::CScript;

    ScriptID GetObjectType(const RequestContext&) const override { return c_ObjectStyle; }

    InterfacePtr<IVoUnknown> QueryParent(VoIID iid, const RequestContext& context) const override {
        const auto hierarchy = Query<IStyleGroupHierarchy>(this);
        if (!Verify(hierarchy != nullptr, "styleHier")) return nullptr;
        const auto root = hierarchy->QueryRoot();
        if (!Verify(root != nullptr, "root")) return nullptr;
        const UID style = GetUID(hierarchy);
        const UID rootUID = GetUID(root);
        const auto parent = hierarchy->QueryParent();
        const UID parentUID = parent ? GetUID(parent) : kInvalidUID;
        // The root itself counts as top level, and so does a style directly under it. With root
        // 10, a style whose parent is 10 is top level, while one whose parent is group 25 is
        // nested.
        const bool isTopLevel = style == rootUID || parentUID == rootUID;

        const Utils<IPrivateScriptUtils> scripts;
        const bool isOlder = context.version < kRk3ScriptVersion;
        if (scripts->UsesRootGroupAsStyleParent(context) && isTopLevel) {
            const auto manager = Utils<IStyleScriptUtils>()->QueryStyleGroupManager(this, context, c_ObjectStyle);
            return manager ? Query<IVoUnknown>(manager->GetRootHierarchy(), iid) : nullptr;
        }
        // Only a nested style in a context of kRk3ScriptVersion or later can answer its own group.
        // Older contexts fall through to the document, and to the application when no document is
        // found.
        if (!scripts->UsesDocumentAsStyleParent(context) && !isOlder && !isTopLevel && parent) {
            return Query<IVoUnknown>(parent, iid);
        }
        if (const auto document = scripts->QueryDocument(this, context)) return Query<IVoUnknown>(document, iid);
        return Query<IVoUnknown>(scripts->QueryApplication(), iid);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStyleScript, kObjectStyleScriptImpl);
