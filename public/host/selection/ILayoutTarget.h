#pragma once

#include "host/database/UIDList.h"
#include "host/selection/SelectionIDs.h"

enum class StandOffFilter : int32_t { kKeep = 0, kStrip = 1 };
enum class LockFilter : int32_t { kKeep = 0, kStrip = 1 };

struct ItemListChanges {
    UIDList added;
    UIDList removed;
};

/// On a layout selection: the selected items, each once and in the order in which they were added, and the key object
/// of aligning. Dead objects and those of another database never enter. Before `Initialize` it is empty, and stays so.
///
/// Changing it tells no suite: select through `ILayoutSelection`.
class ILayoutTarget : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILAYOUTTARGET;

    virtual void AddItems(const UIDList& newItems) = 0;
    virtual void AddItem(UID item) = 0;
    /// Also as the key object.
    virtual void RemoveItem(UID item) = 0;
    virtual void ClearItems() = 0;

    /// `LockFilter` drops what lies in a story or frame that is locked for editing; locked positions do not count.
    virtual UIDList GetItemList(StandOffFilter standOffs, LockFilter locked) const = 0;

    virtual void SetItem(UID item) = 0;
    /// Initializes the target if need be. The key object survives only as one of at least two items.
    virtual void SetItems(const UIDList& newList) = 0;

    /// The items as the host expands them for graphic attributes, down to those that carry `attribute`.
    virtual UIDList GetExpandedItemList(VoIID attribute) const = 0;

    /// Since the `RememberItemList` before the latest: what the latest change of the selection did.
    virtual ItemListChanges GetItemListChanges() const = 0;

    virtual void Initialize(IDataBase* database) = 0;
    virtual bool Contains(UID item) const = 0;
    virtual void RememberItemList() = 0;
    virtual bool HasItems() const = 0;

    /// It need not be selected. An empty `UIDRef` stands for none.
    virtual UIDRef GetKeyObject() const = 0;
    virtual void SetKeyObject(const UIDRef& key) = 0;
};
