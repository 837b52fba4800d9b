#pragma once

#include <cstddef>

class ChangeDispatcher;
class IHierarchy;

/// Encloses a change to the children of `parent`: the listeners' pre-change handlers run when the scope begins, and
/// their post-change handlers when it ends. A handler may alter the hierarchy, so check the change again inside.
class [[nodiscard]] HierarchyChange {
public:
    enum class Kind { kAdd, kRemove, kMove };

    HierarchyChange(Kind kind, const IHierarchy& parent, const IHierarchy& child);
    HierarchyChange(const HierarchyChange&) = delete;
    ~HierarchyChange() noexcept(false);

private:
    ChangeDispatcher& dispatcher_;
    std::size_t outerHold_;
};
