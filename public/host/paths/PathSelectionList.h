#pragma once

#include <unordered_map>
#include <vector>

#include "host/database/UIDList.h"
#include "host/geometry/PointSelector.h"
#include "host/values/ErrorCode.h"

/// Selected anchors and segments of items of one database. Items and their components keep the order in which they
/// were added, and finding, adding or clearing one takes constant time. An item is listed while it has a component.
class PathSelectionList {
public:
    explicit PathSelectionList(IDataBase* database = nullptr) : database_(database) {}

    /// A list without a database takes that of the first item added. An emptied list keeps it.
    IDataBase* GetDataBase() const { return database_; }
    void SetDataBase(IDataBase* database) { database_ = database; }

    bool IsEmpty() const { return items_.empty(); }
    UIDList GetItemList() const;
    std::vector<PointSelector> GetComponentList(const UIDRef& item) const;
    int32_t CountComponents(const UIDRef& item) const;
    bool IsSelected(const UIDRef& item) const { return Find(item) != nullptr; }
    bool IsSelected(const UIDRef& item, const PointSelector& component) const;

    /// Adding what is there, or clearing what is not, does nothing. An item of another database gives `kFailure`.
    ErrorCode Add(const UIDRef& item, const PointSelector& component);
    ErrorCode Add(const UIDRef& item, const std::vector<PointSelector>& components);
    ErrorCode Clear(const UIDRef& item, const PointSelector& component);
    ErrorCode Clear(const UIDRef& item);
    void Clear() { items_.clear(); }

    /// The database is not transferred: a list that is read belongs to `database`.
    void ReadWrite(IVoStream& stream, IDataBase* database);

    /// The order counts.
    bool operator==(const PathSelectionList& other) const;

private:
    /// When something was added. Lists are sorted by it, so clearing moves nothing.
    using Rank = uint64_t;

    struct SelectorHash {
        std::size_t operator()(const PointSelector& selector) const noexcept;
    };
    struct Item {
        Rank rank = 0;
        std::unordered_map<PointSelector, Rank, SelectorHash> components;
    };

    const Item* Find(const UIDRef& item) const;
    bool IsForeign(const UIDRef& item) const { return database_ && item.database != database_; }

    IDataBase* database_;
    std::unordered_map<UID, Item> items_;
    Rank nextRank_ = 0;
};
