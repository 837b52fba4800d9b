#include "host/objectmodel/Assert.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/CRootStyleRepresentScriptProvider.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/IStyleScriptUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/scripting/objectstyles/StyleCreation.h"
#include "pageitems/basic/scripting/objectstyles/StyleTrees.h"

namespace {

/// Makes object styles and style groups inside a style group or the root group, for the host's collections of them.
class ObjectStylesScriptProvider60 final : public CRootStyleRepresentScriptProvider {
public:
    using CRootStyleRepresentScriptProvider::CRootStyleRepresentScriptProvider;

protected:
    void GetObjectTypeIID(VoIID& iid, const IScriptRequestData* request) const override {
        if (!Verify(request != nullptr, "data != nil")) return;
        iid = KindInterface(request->GetDesiredType());
    }

    ErrorCode CreateStyleObject(IScriptRequestData* request, IScript* parent) override {
        ScriptCall call(m_Create, *request, parent);
        const ScriptID kind = request->GetDesiredType();
        const auto manager = Utils<IStyleScriptUtils>()->QueryStyleGroupManager(parent, call.Context(), kind);
        if (!Verify(manager, "ssm")) return kSuccess;
        const ScriptID parentType = parent->GetObjectType(call.Context());
        const bool isGroupParent = parentType == c_ObjectStyleGroup || parentType == c_RootObjectStyleGroup;
        const bool isStyle = kind == c_ObjectStyle;
        // Another parent or kind is not this provider's to refuse: it makes nothing, and says so to no one.
        if (!isGroupParent || (!isStyle && kind != c_ObjectStyleGroup)) return kSuccess;

        const auto workspace = Utils<IPrivateScriptUtils>()->QueryWorkspace(parent, call.Context());
        if (!workspace) return kFailure;
        NewStyleCommand command(isStyle, workspace);
        if (!command) return kFailure;
        auto group = Query<IStyleGroupHierarchy>(parent);
        if (!group) return kFailure;

        const auto given = call.IfReadable(p_Name, As::kString);
        if (!given) return command.Create(call, *manager, group, UniqueNewName(isStyle, group));
        if (given->IsEmpty()) return isStyle ? kEmptyStyleNameError : kEmptyStyleGroupNameError;
        const Utils<IPrivateStyleUtils> styleUtils;
        VoString path, leaf;
        styleUtils->SplitFVXStylePath(*given, path, leaf);
        if (!path.IsEmpty()) {
            group = GroupOfPath(path, *manager, workspace);
            if (!group) return kFailure;
        }
        const VoString name = styleUtils->DecodeStyleNameFromFVX(leaf);
        if (const UID existing = group->FindByName(name)) return AnswerExisting(call, *group, existing);
        return command.Create(call, *manager, group, name);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStylesScriptProvider60, kObjectStylesScriptProvider60Impl);
