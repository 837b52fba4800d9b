#pragma once

#include <memory>
#include <vector>

/// Details that travel with a model change.
class LazyNotificationData {
public:
    virtual ~LazyNotificationData() = default;
    virtual std::unique_ptr<LazyNotificationData> Clone() const = 0;
};

using LazyData = std::unique_ptr<LazyNotificationData>;

/// Says which things a change added, which it altered and which it deleted.
template <class Item>
class ListLazyNotificationData final : public LazyNotificationData {
public:
    void ItemAdded(const Item& item) { added_.push_back(item); }
    void ItemChanged(const Item& item) { changed_.push_back(item); }
    void ItemDeleted(const Item& item) { deleted_.push_back(item); }

    const std::vector<Item>& GetAdded() const { return added_; }
    const std::vector<Item>& GetChanged() const { return changed_; }
    const std::vector<Item>& GetDeleted() const { return deleted_; }

    LazyData Clone() const override { return std::make_unique<ListLazyNotificationData>(*this); }

private:
    std::vector<Item> added_;
    std::vector<Item> changed_;
    std::vector<Item> deleted_;
};
