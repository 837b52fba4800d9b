#include "host/document/IWorkspaceSignalData.h"
#include "host/notify/Signals.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IStyleGroupManager.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/support/NormalStyles.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"

namespace {

ErrorCode MakeNormalStyle(const NormalStyle& style, IVoUnknown* workspace, IStyleGroupManager& styles, UID rootStyle) {
    const Utils<Facade::IObjectStylesFacade> facade;
    const auto target = CreateObject<IVoUnknown>(kObjectStyleAttrTargetBoss);
    if (!facade || !target) return kFailure;
    style.fill(workspace, target);
    const VoString& name = style.name;
    ErrorCode result =
        facade->NewObjectStyle(target, workspace, name, rootStyle, true, kVirtualNullKey, 0, kInvalidUID, -1);
    if (result == kSuccess) result = ((*facade).*style.makeDefault)(workspace, styles.FindByName(name), false, false);
    return result;
}

/// Gives a new workspace "[None]" and the three normal styles, which become its defaults.
class ObjectStyleNewWSResponder final : public CResponder {
public:
    using CResponder::CResponder;

    // Without the host's other responders there is nothing that has to answer first.
    void Respond(ISignalMgr* signal) override {
        const auto data = Query<IWorkspaceSignalData>(signal);
        const auto workspace = data ? InterfacePtr<IVoUnknown>(data->Get().FindBoss()) : nullptr;
        const auto styles = QueryObjectStyles(workspace);
        if (!Verify(styles, "sgm")) return;
        const UID rootStyle = styles->GetRootStyleUID();
        // In the order in which they are made, and so stored in the root group.
        for (const NormalStyle& style : kNormalStyles) {
            Verify(MakeNormalStyle(style, workspace, *styles, rootStyle) == kSuccess, "result == kSuccess");
        }
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStyleNewWSResponder, kObjectStyleNewWSResponderImpl);
