#pragma once

#include <map>
#include <utility>

#include "host/database/UIDRef.h"

/// While one lives on the thread, the style upkeep fills the target with which it re-applies a style to its users
/// once for each style, in place of once for each user, and keeps it until the scope ends.
class StyleRefillScope {
public:
    StyleRefillScope() : outer_(Innermost()) { Innermost() = this; }
    ~StyleRefillScope() { Innermost() = outer_; }
    StyleRefillScope(const StyleRefillScope&) = delete;
    StyleRefillScope& operator=(const StyleRefillScope&) = delete;

    /// A target with the style's attributes: the one kept in the innermost scope, or a new one outside every scope.
    template <class Fill>
    static InterfacePtr<IVoUnknown> TargetFor(const UIDRef& style, const Fill& fill) {
        StyleRefillScope* scope = Innermost();
        if (!scope) return fill(style);
        auto& kept = scope->targets_[{style.database, style.uid}];
        if (!kept) kept = fill(style);
        return kept;
    }

private:
    static StyleRefillScope*& Innermost() {
        thread_local StyleRefillScope* innermost = nullptr;
        return innermost;
    }

    StyleRefillScope* outer_;
    std::map<std::pair<IDataBase*, UID>, InterfacePtr<IVoUnknown>> targets_;
};
