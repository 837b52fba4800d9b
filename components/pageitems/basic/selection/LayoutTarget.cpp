#include <unordered_set>

#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/CViewInterface.h"
#include "host/selection/ILayoutTarget.h"
#include "host/selection/TextSelection.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/selection/OrderedUIDSet.h"
#include "pageitems/geometry/IStandOffUtils.h"
#include "pageitems/queries/IPageItemUtils.h"

namespace {

class LayoutTarget final : public CViewInterface<ILayoutTarget> {
public:
    using CViewInterface::CViewInterface;

    void AddItems(const UIDList& newItems) override {
        if (!Verify(newItems.GetDataBase() == database_,
                    "The database of 'newItems' is different from the Layout Targets.")) {
            // Reported and refused: the UIDs of another database would name other objects here.
            return;
        }
        for (const UID item : newItems.UIDs()) AddItem(item);
    }

    void AddItem(UID item) override {
        if (!VerifyDataBase() || items_.Contains(item) || !database_->IsValidUID(item)) return;
        WillChange();
        items_.Add(item);
    }

    void RemoveItem(UID item) override {
        if (!VerifyDataBase()) return;
        if (items_.Contains(item)) {
            WillChange();
            items_.Remove(item);
        }
        if (item == keyObject_) SetKeyObject({});
    }

    void ClearItems() override {
        if (!VerifyDataBase()) return;
        // Even when nothing is selected.
        WillChange();
        items_.Clear();
        keyObject_ = kInvalidUID;
    }

    UIDList GetItemList(StandOffFilter standOffs, LockFilter locked) const override {
        if (!isInitialized_ || !VerifyDataBase()) return {};
        UIDList items = Items();
        if (standOffs == StandOffFilter::kStrip) Utils<IStandOffUtils>()->StripStandOffs(items);
        if (locked == LockFilter::kStrip) Utils<IPageItemUtils>()->RemoveLockedItems(items);
        return items;
    }

    void SetItem(UID item) override {
        // Without a database, one report of it rather than two.
        ClearItems();
        if (database_) AddItem(item);
    }

    void SetItems(const UIDList& newList) override {
        WillChange();
        if (!isInitialized_) Initialize(newList.GetDataBase());
        VerifyDataBase();
        const bool isLocal = Verify(newList.GetDataBase() == database_,
                                    "The database of 'newList' is different from the Layout Targets.");
        items_.Clear();
        // A list of another database is reported and refused, and takes the key object with it.
        if (!isLocal || newList.Length() < 2 || !newList.Contains(keyObject_)) keyObject_ = kInvalidUID;
        if (Verify(isLocal, "The database for the layout target is different from the UIDList parameter.")) {
            AddItems(newList);
        }
    }

    UIDList GetExpandedItemList(VoIID attribute) const override {
        return isInitialized_ ? Utils<IGraphicAttributeUtils>()->ExpandItemList(Items(), attribute) : UIDList();
    }

    ItemListChanges GetItemListChanges() const override {
        const std::unordered_set<UID> earlier(earlier_.begin(), earlier_.end());
        return {
            .added = Items().Where([&](const UIDRef& item) { return !earlier.contains(item.uid); }),
            .removed = UIDList(database_, earlier_).Where([&](const UIDRef& item) { return !Contains(item.uid); }),
        };
    }

    void Initialize(IDataBase* database) override {
        if (!Verify(!isInitialized_, "Reinitializing layout target")) return;
        isInitialized_ = true;
        database_ = database;
        if (auto* notifier = Sibling<ITargetChangeNotifier>()) notifier->SetDataBase(database);
    }

    bool Contains(UID item) const override { return items_.Contains(item); }
    void RememberItemList() override { earlier_ = std::exchange(previous_, items_.InOrder()); }
    bool HasItems() const override { return !items_.IsEmpty(); }
    UIDRef GetKeyObject() const override { return keyObject_ ? UIDRef{database_, keyObject_} : UIDRef(); }

    void SetKeyObject(const UIDRef& key) override {
        // A key of another database is refused, since the target reports its key as one of its own database.
        const bool isForeign = key.uid && (!database_ || key.database != database_);
        if (isForeign || key.uid == keyObject_) return;
        WillChange();
        keyObject_ = key.uid;
    }

    void ResetState() {
        if (isInitialized_) {
            ClearItems();
            RememberItemList();
        }
        if (auto* textCache = Sibling<ILayoutTextCache>()) textCache->Invalidate();
    }

    void SnapshotReadWrite(IVoStream& stream) {
        if (!isInitialized_) return;
        UIDList items = Items();
        UIDList keyObjects = keyObject_ ? UIDList(database_, keyObject_) : UIDList(database_);
        items.ReadWriteXferReference(stream);
        keyObjects.ReadWriteXferReference(stream);
        if (stream.IsWriting()) return;

        ResetState();
        SetItems(items);
        SetKeyObject(keyObjects.First());
        RememberItemList();
        if (auto* textCache = Sibling<ILayoutTextCache>()) textCache->Update();
    }

private:
    UIDList Items() const { return UIDList(database_, items_.InOrder()); }

    bool VerifyDataBase(std::source_location where = std::source_location::current()) const {
        return Verify(database_, "The database for the layout target has not been set. Call Initialize().", where);
    }

    bool isInitialized_ = false;
    IDataBase* database_ = nullptr;
    OrderedUIDSet items_;
    UID keyObject_;
    std::vector<UID> previous_;  ///< At the latest `RememberItemList`.
    std::vector<UID> earlier_;   ///< At the one before.
};

}  // namespace

DEFINE_IMPLEMENTATION(LayoutTarget, kLayoutTargetImpl);
