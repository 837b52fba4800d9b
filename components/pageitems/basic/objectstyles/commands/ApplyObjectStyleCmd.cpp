#include "host/objectmodel/Utils.h"
#include "host/styles/IStyleModeUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/commands/CObjectStyleBaseCmd.h"
#include "pageitems/basic/objectstyles/commands/StyleUsageLog.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

namespace {

/// Records the style as the applied style of the listed items. It sets no attribute: whoever applies a style gives the
/// items its attributes first.
class ApplyObjectStyleCmd final : public CObjectStyleBaseCmd {
public:
    using CObjectStyleBaseCmd::CObjectStyleBaseCmd;

private:
    void Do() override {
        IDataBase* database = Items().GetDataBase();
        const auto given = Query<IUIDData>(this);
        const UID named = given && given->Get().uid != kInvalidUID ? given->Get().uid : FindStyleByName(GetStyleName());
        // A group or another object named for the style is refused, not taken for a request to clear the style.
        if (!AcceptsAsStyle({database, named})) return;
        const UID style = StyleToApply(database, named);
        if (style == kInvalidUID) {
            const Utils<IStyleModeUtils> modes;
            if (!modes || !modes->IsModeOn()) return;
        }
        const UIDList& items = Items();
        // The items' data are found a few dozen ahead of the sets, which still go in the items' order.
        ForEachItemReadAhead(
            items,
            [&](int32_t index) {
                auto applied = Query<IUIDData>(items.GetRef(index), IID_IOBJECTSTYLEUIDDATA);
                // Read here as well, to have the record in cache: it is read again, as an item listed twice has changed
                // by then.
                if (applied) static_cast<void>(applied->Get());
                return applied;
            },
            [&](int32_t, const InterfacePtr<IUIDData>& applied) {
                if (applied && applied->Get().uid != style) applied->Set({database, style});
            });
        LogStyleEvent("Applied", database, style);
    }

    void DoNotify() override {
        Utils<IObjectStylesUtils>()->BroadcastStyleChange(Items(), this, GetClass(this), nullptr);
    }

    VoString CreateName() const override { return "Apply Object Style"; }

    static UID StyleToApply(IDataBase* database, UID style) {
        // Only a style may be recorded as one: anything else would leave the items naming a foreign object.
        if (!Has<IObjectStyleInfo>(UIDRef{database, style})) style = kInvalidUID;
        return style;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ApplyObjectStyleCmd, kApplyObjectStyleCmdImpl);
