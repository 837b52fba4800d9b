#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "host/commands/CommandData.h"
#include "host/database/UIDList.h"

/// While one lives on the thread, the style upkeep does not re-apply an edited style to each page item that uses it
/// as it hears of the item: it notes the item, and `ApplyAll` re-applies the style to the noted items of each target
/// in one call. Items that share attributes then cost one command in place of one each.
class StyleUsersScope {
public:
    using Reapply = std::function<void(const UIDList& items, IVoUnknown* target, IVoUnknown* workspace)>;

    StyleUsersScope() : outer_(Innermost()) { Innermost() = this; }
    ~StyleUsersScope() {
        ApplyAll();
        Innermost() = outer_;
    }
    StyleUsersScope(const StyleUsersScope&) = delete;
    StyleUsersScope& operator=(const StyleUsersScope&) = delete;

    /// Notes the item in the innermost scope; outside every scope it re-applies at once. False when it did.
    static bool Note(const UIDRef& item, IVoUnknown* target, IVoUnknown* workspace, const Reapply& reapply) {
        StyleUsersScope* scope = Innermost();
        if (!scope) return false;
        auto held = std::ranges::find_if(scope->users_, [&](const Users& users) {
            return users.target.get() == target && users.workspace.get() == workspace &&
                   users.items.GetDataBase() == item.database;
        });
        if (held == scope->users_.end()) {
            held = scope->users_.insert(held, {InterfacePtr<IVoUnknown>(target), InterfacePtr<IVoUnknown>(workspace),
                                               UIDList(item.database), reapply});
        }
        held->items.Append(item.uid);
        return true;
    }

    /// Re-applies to what was noted, in the order of the targets' first items, and forgets it.
    void ApplyAll() {
        // Re-applying may edit further styles, whose own scopes collect their users.
        for (auto users = std::exchange(users_, {}); auto& [target, workspace, items, reapply] : users) {
            reapply(items, target.get(), workspace.get());
        }
    }

private:
    struct Users {
        InterfacePtr<IVoUnknown> target;
        InterfacePtr<IVoUnknown> workspace;
        UIDList items;
        Reapply reapply;
    };

    static StyleUsersScope*& Innermost() {
        thread_local StyleUsersScope* innermost = nullptr;
        return innermost;
    }

    StyleUsersScope* outer_;
    std::vector<Users> users_;
};

/// While one lives on the thread, the deletion upkeep adds the page items of a deleted style to it in place of the
/// command's list of them, which then receives them all in one piece as the scope ends: setting the list anew for each
/// item would copy it each time.
class AffectedItemsScope {
public:
    explicit AffectedItemsScope(IUIDListData* list) : list_(list), outer_(Innermost()) {
        if (list_) items_ = list_->Get();
        Innermost() = this;
    }
    ~AffectedItemsScope() {
        Innermost() = outer_;
        if (list_) list_->Set(std::move(items_));
    }
    AffectedItemsScope(const AffectedItemsScope&) = delete;
    AffectedItemsScope& operator=(const AffectedItemsScope&) = delete;

    /// Adds the item to the innermost scope of `list`, and answers false when there is none.
    static bool Add(const IUIDListData* list, const UIDRef& item) {
        for (AffectedItemsScope* scope = Innermost(); scope; scope = scope->outer_) {
            if (scope->list_ != list) continue;
            if (scope->items_.IsEmpty()) scope->items_ = UIDList(item.database);
            scope->items_.Append(item);
            return true;
        }
        return false;
    }

private:
    static AffectedItemsScope*& Innermost() {
        thread_local AffectedItemsScope* innermost = nullptr;
        return innermost;
    }

    IUIDListData* list_;
    AffectedItemsScope* outer_;
    UIDList items_;
};
