#include "host/geometry/GeometryIDs.h"
#include "host/items/IHierarchy.h"
#include "host/listeners/CM2MMessageListener.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/session/FolvaneSessionDataManager.h"
#include "host/session/ILayoutUpdateStateUtils.h"
#include "host/values/ScopedValue.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/flexlayout/IFlexInvalidationTable.h"
#include "pageitems/flexlayout/IFlexLayoutUtils.h"
#include "pageitems/flexlayout/IFlexLayoutYogaUtils.h"

namespace {

/// While the listener runs passes, so that their changes cause no further ones.
bool sFlexListenerRunning = false;

bool IsSwitchedOff() {
    using enum FolvaneSessionDataStoreKeyType;
    return GetSessionDataShort(kSuspendFlexLayoutKey) != 0 || GetSessionDataShort(kFlexFacadeCommandKey) != 0;
}

InterfacePtr<IHierarchy> QueryRootOf(const IVoUnknown* item) {
    return Utils<IFlexLayoutUtils>()->QueryRootFlexContainer(Query<IHierarchy>(item));
}

class FlexLayoutListenerData final : public IM2MMessageListener::PrivateData {
    void HandleChange(const MessageHelper& helper) override {
        const auto root = QueryRootOf(helper.GetTarget());
        if (!root) return;
        if (const auto table = QuerySession<IFlexInvalidationTable>()) table->Add(GetUIDRef(root));
    }
};

/// Notes the root of every flex tree in which something changes, and lays each out once when the changes are over.
class FlexLayoutM2MListener final : public CM2MMessageListener {
public:
    using CM2MMessageListener::CM2MMessageListener;

    // Each item's own changes are enough: its relatives in the tree would name the same root.
    WatchedChanges GetWatchedChanges() const override {
        return {.own = {IID_IHIERARCHY_ROOT, IID_IHIERARCHY_SPREAD, IID_IHIERARCHY_ORDER, IID_IHIERARCHY_CHANGE,
                        IID_IHIERARCHY_CHILDADDED, IID_IHIERARCHY_LAYER, IID_IHIERARCHY_ADDED, IID_IHIERARCHY,
                        IID_IFLEXLAYOUTCONTAINERATTRIBUTES, IID_IFLEXLAYOUTCONTENTATTRIBUTES, IID_IGEOMETRY,
                        IID_IPATHGEOMETRY, IID_ITRANSFORM}};
    }

    bool WatchesClassOf(const IVoUnknown* item) const override { return Has<IHierarchy>(item); }

    std::unique_ptr<PrivateData> CreatePrivateData(const IVoUnknown*) override {
        if (sFlexListenerRunning || IsSwitchedOff() || Utils<ILayoutUpdateStateUtils>()->IsLayoutUpdateSuspended()) {
            return nullptr;
        }
        return std::make_unique<FlexLayoutListenerData>();
    }

    std::unique_ptr<PrivateData> ReadPrivateData(IVoStream&) override {
        return std::make_unique<FlexLayoutListenerData>();
    }

    void FinishChanges(IDataBase* database) override {
        if (sFlexListenerRunning) return;
        // An entry that stayed behind could outlive its database.
        if (IsSwitchedOff()) return DiscardChanges(database);
        const auto table = QuerySession<IFlexInvalidationTable>();
        if (!table) return;

        const ScopedValue running(sFlexListenerRunning, true);
        const ScopeExit emptyTable([&] {
            for (const UIDRef& entry : table->GetAll()) table->Remove(entry);
        });
        // An entry may have been deleted, or put into another tree, since it was noted.
        for (const UIDRef& entry : table->GetAll()) {
            const auto root = QueryRootOf(entry.FindBoss());
            if (root) table->Add(GetUIDRef(root));
            if (GetUIDRef(root) != entry) table->Remove(entry);
        }
        for (const auto& entry : table->GetAll()) {
            const auto root = Query<IHierarchy>(entry);
            if (!root) continue;
            Utils<IFlexLayoutUtils>()->ResolveConflictsInTree(root);
            Utils<IFlexLayoutYogaUtils>()->RunFlexLayout(root);
        }
    }

    void DiscardChanges(IDataBase* database) override {
        const auto table = QuerySession<IFlexInvalidationTable>();
        if (!table) return;
        for (const UIDRef& entry : table->GetAll()) {
            if (entry.database == database) table->Remove(entry);
        }
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(FlexLayoutM2MListener, kFlexLayoutM2MListenerImpl);
