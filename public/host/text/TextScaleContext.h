#pragma once

#include <unordered_set>

#include "pageitems/transform/IScaleObject.h"

/// The usual scale context: a set of objects of one database.
class TextScaleContext final : public IScaleObject::ScaleContext {
public:
    explicit TextScaleContext(IDataBase* database) : database_(database) {}

    IDataBase* GetDataBase() const { return database_; }
    bool HasItem(UID item) const override { return items_.contains(item); }
    void AddItem(UID item) override { items_.insert(item); }

private:
    IDataBase* database_;
    std::unordered_set<UID> items_;
};
