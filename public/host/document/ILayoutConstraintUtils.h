#pragma once

#include <array>

#include "host/database/UIDList.h"
#include "host/document/DocumentIDs.h"
#include "host/values/ErrorCode.h"

enum class LayoutConstraint : int32_t { kFlexible = 0, kFixed = 1, kUnchanged = 3 };

/// What an item keeps when its page changes size.
struct LayoutConstraints {
    /// The room before the item, its own extent, and the room after it.
    using Axis = std::array<LayoutConstraint, 3>;
    static constexpr Axis kUnchanged{LayoutConstraint::kUnchanged, LayoutConstraint::kUnchanged,
                                     LayoutConstraint::kUnchanged};

    Axis horizontal = kUnchanged;
    Axis vertical = kUnchanged;

    bool operator==(const LayoutConstraints&) const = default;
};

class ILayoutConstraintUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILAYOUTCONSTRAINTUTILS;

    /// At first an item keeps its size and nothing else.
    virtual LayoutConstraints GetConstraints(const UIDRef& item) const = 0;

    /// Undoable. Sets the entries that are not `kUnchanged`.
    virtual ErrorCode SetConstraints(const UIDList& items, const LayoutConstraints& change) const = 0;
};
