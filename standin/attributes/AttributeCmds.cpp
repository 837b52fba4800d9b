#include <algorithm>

#include "attributes/AttributeValues.h"
#include "host/attributes/AttributeCmdData.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/IGraphicStyleAttributeBossList.h"
#include "host/commands/Command.h"
#include "host/notify/ISubject.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// A change to the stored attributes of the listed items.
class AttributeCmd : public Command {
public:
    using Command::Command;

protected:
    std::vector<InterfacePtr<IGraphicStyleAttributeBossList>> Lists() const {
        const UIDList owners =
            Utils<IGraphicAttributeUtils>()->ExpandItemList(Items(), IID_IGRAPHICSTYLEATTRIBUTEBOSSLIST);
        return ::ItemsWith<IGraphicStyleAttributeBossList>(owners);
    }

private:
    void DoNotify() final {
        const auto subject = Query<ISubject>(GetRootRef(GetTarget()));
        if (!subject) return;
        const bool ofDefaults = Has<IWorkspace>(Items().First());
        subject->ModelChange(
            {GetClass(this), ofDefaults ? IID_IGRAPHICSTATE_CHANGE : IID_IGRAPHICSTYLEATTRIBUTEBOSSLIST, this});
        // Those who watch what items look like, as the selection's style suites do, hear of it on its own protocol.
        if (!ofDefaults) subject->ModelChange({GetClass(this), IID_IGRAPHICATTRIBUTES_CHANGE, this});
    }
};

class ApplyAttributesCmd final : public AttributeCmd {
public:
    using AttributeCmd::AttributeCmd;

private:
    void Do() override {
        const IDataBase* database = Items().GetDataBase();
        if (!database) return;
        const AttributeBossList& attributes = Data<IApplyAttributesCmdData>().Get();
        const auto isStorable = [&](const Attribute& attribute) {
            return IsStorable(attribute->GetValue(), *database);
        };
        if (!std::ranges::all_of(attributes, isStorable)) return Fail();
        for (const auto& list : Lists()) list->ApplyAttributes(attributes);
    }
    VoString CreateName() const override { return "Apply Attributes"; }
};

template <class Classes>
class RemoveAttributesOf final : public AttributeCmd {
public:
    using AttributeCmd::AttributeCmd;

private:
    void Do() override {
        for (const auto& list : Lists()) list->RemoveAttributes(Data<Classes>().Get());
    }
    VoString CreateName() const override { return "Clear Attributes"; }
};

using RemoveAttributesCmd = RemoveAttributesOf<IRemoveAttributesCmdData>;
using ClearGfxStateAttrsCmd = RemoveAttributesOf<IGfxStateAttrListData>;
using ApplyAttributesCmdData = CValueData<IApplyAttributesCmdData>;
using RemoveAttributesCmdData = CValueData<IRemoveAttributesCmdData>;
using GfxStateAttrListData = CValueData<IGfxStateAttrListData>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ApplyAttributesCmd);
DEFINE_HOST_IMPLEMENTATION(ApplyAttributesCmdData);
DEFINE_HOST_IMPLEMENTATION(RemoveAttributesCmd);
DEFINE_HOST_IMPLEMENTATION(RemoveAttributesCmdData);
DEFINE_HOST_IMPLEMENTATION(ClearGfxStateAttrsCmd);
DEFINE_HOST_IMPLEMENTATION(GfxStateAttrListData);
