#include "host/document/ISpreadItemList.h"
#include "host/items/IHierarchy.h"
#include "host/items/IVisible.h"
#include "host/listeners/CM2MMessageListener.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/state/ILockPosition.h"

namespace {

/// Which items stand on one of the lists of their spread.
struct ListRule {
    VoIID state;
    VoIID list;
    bool (*isListed)(const IVoUnknown* item);
    VoIID followUp{};  ///< A further change, for an item that enters or leaves the list while it stays on its spread.
    const char* notListed;
    const char* missingList;
    const char* unexpectedChange;
};

constexpr ListRule kLockedItems{
    .state = IID_ILOCKPOSITION,
    .list = IID_ILOCKEDITEMLIST,
    .isListed = [](const IVoUnknown* item) { return Query<ILockPosition>(item)->IsStoredLocked(); },
    .notListed = "fConstructedLocked",
    .missingList = "liList != nil && pageItemUID != kInvalidUID",
    .unexpectedChange =
        "(helper.GetChange().GetIID() == IID_IHIERARCHY_ROOT) || "
        "(helper.GetChange().GetIID() == IID_IHIERARCHY_SPREAD) || "
        "(helper.GetChange().GetIID() == IID_ILOCKPOSITION)",
};

constexpr ListRule kHiddenItems{
    .state = IID_IVISIBLE,
    .list = IID_IHIDDENITEMLIST,
    .isListed = IsHidden,
    .followUp = IID_IVISIBILITY_CHANGE,
    .notListed = "fConstructedHidden",
    .missingList = "hiList != nil && pageItemUID != kInvalidUID",
    .unexpectedChange =
        "(helper.GetChange().GetIID() == IID_IHIERARCHY_ROOT) || "
        "(helper.GetChange().GetIID() == IID_IHIERARCHY_SPREAD) || "
        "(helper.GetChange().GetIID() == IID_IVISIBLE)",
};

UID SpreadOf(const IVoUnknown* item) {
    const auto hierarchy = Query<IHierarchy>(item);
    return hierarchy ? hierarchy->GetSpreadUID() : kInvalidUID;
}

/// Takes an item off its spread's list before a change, and afterwards puts it on the list where it belongs.
class ListedItemData final : public IM2MMessageListener::PrivateData {
public:
    ListedItemData(const ListRule& rule, const IVoUnknown* item)
        : rule_(rule), wasListed_(rule.isListed(item)), registeredSpread_(wasListed_ ? SpreadOf(item) : kInvalidUID) {}

    ListedItemData(const ListRule& rule, IVoStream& snapshot) : rule_(rule) { SnapshotReadWrite(snapshot); }

    void SnapshotReadWrite(IVoStream& stream) override { stream.XferReference(registeredSpread_); }

    void HandlePreChange(const MessageHelper& helper) override {
        const VoIID change = helper.GetChange().iid;
        Verify(change == IID_IHIERARCHY_ROOT || change == IID_IHIERARCHY_SPREAD || change == rule_.state,
               rule_.unexpectedChange);
        if (change == rule_.state) formerSpread_ = SpreadOf(helper.GetTarget());
        Verify(wasListed_ || !registeredSpread_, rule_.notListed);
        const UIDRef item = helper.GetTargetRef();
        if (const auto list = QueryList(std::exchange(registeredSpread_, kInvalidUID), item)) {
            Verify(list->Remove(item.uid), "location != -1");
        }
    }

    void HandleChange(const MessageHelper& helper) override {
        const UIDRef item = helper.GetTargetRef();
        const bool isListed = rule_.isListed(helper.GetTarget());
        // Every descendant of a moved group comes here, and finding its spread is a walk to the root.
        if (!isListed && !wasListed_) return;
        const UID spread = SpreadOf(helper.GetTarget());
        if (isListed) {
            Verify(!registeredSpread_, "fRegisteredSpreadUID == kInvalidUID");
            if (const auto list = QueryList(spread, item)) {
                Verify(list->Append(item.uid), "itemList == nil || itemList->DoesNotContain(pageItemUID)");
            }
        }
        if (rule_.followUp && isListed != wasListed_ && spread && spread == formerSpread_)
            helper.Notify(rule_.followUp);
    }

private:
    /// Nil for no spread.
    InterfacePtr<ISpreadItemList> QueryList(UID spread, const UIDRef& item) const {
        if (!spread) return nullptr;
        const auto list = Query<ISpreadItemList>(item.database, spread, rule_.list);
        return Verify(list && item.uid, rule_.missingList) ? list : nullptr;
    }

    const ListRule& rule_;
    bool wasListed_ = false;
    UID formerSpread_;
    UID registeredSpread_;
};

template <const ListRule& kRule>
class SpreadListListener final : public CM2MMessageListener {
public:
    using CM2MMessageListener::CM2MMessageListener;

    WatchedChanges GetWatchedChanges() const override {
        return {.own = {kRule.state, IID_IHIERARCHY_ROOT}, .ofAncestors = {IID_IHIERARCHY_ROOT, IID_IHIERARCHY_SPREAD}};
    }

    bool WatchesClassOf(const IVoUnknown* item) const override { return Has(item, kRule.state); }

    std::unique_ptr<PrivateData> CreatePrivateData(const IVoUnknown* item) override {
        return std::make_unique<ListedItemData>(kRule, item);
    }

    std::unique_ptr<PrivateData> ReadPrivateData(IVoStream& snapshot) override {
        return std::make_unique<ListedItemData>(kRule, snapshot);
    }
};

using LockedItemsM2MListener = SpreadListListener<kLockedItems>;
using HiddenItemsM2MListener = SpreadListListener<kHiddenItems>;

}  // namespace

DEFINE_IMPLEMENTATION(LockedItemsM2MListener, kLockedItemsM2MListenerImpl);
DEFINE_IMPLEMENTATION(HiddenItemsM2MListener, kHiddenItemsM2MListenerImpl);
