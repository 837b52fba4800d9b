#include "host/styles/IStyleGroupManager.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/commands/CObjectStyleBaseCmd.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"

namespace {

/// Bases the style, the second item, on the style of `IUIDData`; the first item is the workspace. Only the link
/// changes: whoever moves a style to another parent gives it its attributes. The previous based-on style is not kept:
/// undo brings the record back from its snapshot, and nothing else would read it.
class ChangeBasedOnStyleInnerCmd final : public CObjectStyleBaseCmd {
public:
    using CObjectStyleBaseCmd::CObjectStyleBaseCmd;

private:
    void Do() override {
        const auto workspace = QueryWorkspace();
        if (!Verify(workspace && Items().Length() >= 2, "the workspace and the style")) return Fail();
        const auto record = Query<IObjectStyleInfo>(Items().GetRef(1));
        if (!Verify(record, "styleInfo")) return Fail();
        record->SetBasedOn(Data<IUIDData>().Get().uid);
    }

    VoString CreateName() const override { return {}; }
};

/// Takes the style of `IUIDData` out of its workspace's tree. It keeps no field: one of 32 bits would only be set to -1
/// and never read.
class RemoveStyleFromObjStyleNameTableCmd final : public CObjectStyleBaseCmd {
public:
    using CObjectStyleBaseCmd::CObjectStyleBaseCmd;

private:
    void Do() override {
        const auto styles = QueryObjectStyles(QueryWorkspace());
        if (!Verify(styles, "sgm")) return Fail();
        styles->Remove(Data<IUIDData>().Get().uid);
    }

    VoString CreateName() const override { return {}; }
};

}  // namespace

DEFINE_IMPLEMENTATION(ChangeBasedOnStyleInnerCmd, kChangeBasedOnStyleInnerCmdImpl);
DEFINE_IMPLEMENTATION(RemoveStyleFromObjStyleNameTableCmd, kRemoveStyleFromObjStyleNameTableCmdImpl);
