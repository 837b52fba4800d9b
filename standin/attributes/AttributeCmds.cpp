#include <algorithm>

#include "attributes/AttributeClass.h"
#include "attributes/AttributeValues.h"
#include "database/DataBase.h"
#include "host/attributes/AttributeCmdData.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/IGraphicStyleAttributeBossList.h"
#include "host/commands/Command.h"
#include "host/items/IHierarchy.h"
#include "host/items/IPageItemCache.h"
#include "host/notify/ISubject.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/HostImplementation.h"
#include "objectmodel/ObjectModel.h"

namespace {

/// A change to the stored attributes of the listed items.
class AttributeCmd : public Command {
public:
    using Command::Command;

protected:
    /// Calls `change(list)` with the stored list of each item, a group standing for its members.
    template <class Change>
    void ForEachList(Change change) const {
        // Most commands are given one item that holds a list: it stands for itself, as the expanded list would say.
        if (Items().Length() == 1) {
            if (const auto list = Query<IGraphicStyleAttributeBossList>(Items().GetRef(0))) return change(*list);
        }
        const UIDList owners =
            Utils<IGraphicAttributeUtils>()->ExpandItemList(Items(), IID_IGRAPHICSTYLEATTRIBUTEBOSSLIST);
        if (!owners.GetDataBase()) return;
        const DataBase& objects = DataBase::Of(*owners.GetDataBase());
        const auto& uids = owners.UIDs();
        // Many items lie all over memory: a change reads the item's target, and tells its cache and its parent's.
        constexpr VoIID kUsed[] = {IID_IGRAPHICSTYLEATTRIBUTEBOSSLIST, IID_IGRAPHICATTRIBUTETARGET, IID_IPAGEITEMCACHE,
                                   IID_IHIERARCHY};
        for (std::size_t index = 0; index < uids.size(); ++index) {
            PrefetchAhead(index, uids.size(), kUsed, [&](std::size_t at) { return objects.FindBoss(uids[at]); });
            if (const auto list = Query<IGraphicStyleAttributeBossList>(owners.GetRef(index))) change(*list);
        }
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
        if (!AreStorable(attributes, *database)) return Fail();
        ForEachList([&](IGraphicStyleAttributeBossList& list) { list.ApplyAttributes(attributes); });
    }
    VoString CreateName() const override { return "Apply Attributes"; }
};

template <class Classes>
class RemoveAttributesOf final : public AttributeCmd {
public:
    using AttributeCmd::AttributeCmd;

private:
    void Do() override {
        ForEachList([&](IGraphicStyleAttributeBossList& list) { list.RemoveAttributes(Data<Classes>().Get()); });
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
