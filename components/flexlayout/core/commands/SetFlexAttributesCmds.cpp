/*
 * Carries out the two commands that change the flex record of one page item, one for container
 * records and one for content records. Both share a template that copies the record from the
 * command's own boss to the item, then runs a layout pass from the root of the item's flex tree.
 * The subclasses supply only the record type, the messages for failed checks and the command's
 * name. Notification is a separate step, and is skipped while layout updates are suspended.
 */
#include "flexlayout/core/support/FlexNotices.h"
#include "host/commands/Command.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/session/ILayoutUpdateStateUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/support/Broadcast.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutUtils.h"
#include "pageitems/flexlayout/IFlexLayoutYogaUtils.h"

namespace {

/// Copies the record of the command's own `Attributes` to its one item, and lays out that item's tree.
template <class Attributes>
class SetFlexRecordCmd : public Command {
public:
    using Command::Command;

protected:
    void SetRecord(std::string_view noDataMessage, std::string_view noTargetMessage) {
        const auto* data = Sibling<Attributes>();
        if (!Verify(data, noDataMessage)) return Fail();
        // With no item or several, the command changes nothing and does not fail.
        if (Items().Length() != 1) return;
        const auto target = Query<Attributes>(Items().First());
        if (!Verify(target, noTargetMessage)) return Fail();

        const FlexLayout::FlexError error = target->SetAttributes(data->GetAttributes());
        // This only reports a refusal; the method goes on to the pass below.
        Verify(error == FlexLayout::kNoError, "flexError == FlexLayout::FlexError::kNoError");
        // A refused record leaves the old one in place, by which the tree is laid out all the same.
        if (const auto root = Utils<IFlexLayoutUtils>()->QueryRootFlexContainer(Query<IHierarchy>(target))) {
            Utils<IFlexLayoutYogaUtils>()->RunFlexLayout(root);
        }
        // The failure is raised last, so that the refusal reaches the caller with its own error
        // code but does not prevent the pass.
        if (error != FlexLayout::kNoError) Fail(error);
    }

private:
    void DoNotify() override {
        if (Utils<ILayoutUpdateStateUtils>()->IsLayoutUpdateSuspended()) return;
        // Observers of the item are told under the ID of the record type that was set. The general
        // settings notice below goes out whatever the number of items.
        if (Items().Length() == 1) Broadcast(*this, Attributes::kIID);
        BroadcastFlexSettingsChange();
    }
};

class SetFlexAttributesCmd final : public SetFlexRecordCmd<IFlexLayoutContainerAttributes> {
public:
    using SetFlexRecordCmd::SetFlexRecordCmd;

private:
    void Do() override { SetRecord("flexAttrs", "scriptFlexAttrs"); }
    VoString CreateName() const override { return "kSetFlexAttributes"; }
};

class SetFlexContentAttributesCmd final : public SetFlexRecordCmd<IFlexLayoutContentAttributes> {
public:
    using SetFlexRecordCmd::SetFlexRecordCmd;

private:
    void Do() override {
        SetRecord("SetFlexContentAttributesCmd: No IFlexLayoutContentAttributes found", "scriptContentAttrs");
    }
    VoString CreateName() const override { return "kSetFlexContentAttributes"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(SetFlexAttributesCmd, kSetFlexAttributesCmdImpl);
DEFINE_IMPLEMENTATION(SetFlexContentAttributesCmd, kSetFlexContentAttributesCmdImpl);
