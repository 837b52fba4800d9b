#pragma once

#include <optional>

#include "host/database/UIDRef.h"
#include "host/geometry/CoordinateSpace.h"
#include "host/geometry/GeometryIDs.h"

enum class BoundsCheck : int32_t {
    kNone = 0,
    kMustTouch = 1,      ///< Some of the item must stay within the limit.
    kMustLieInside = 2,  ///< All of it must.
    kDefault = 3,        ///< Whatever suits the item: see `IBoundsData::GetLimitFor`.
};

/// What one item is held to.
struct ItemLimit {
    BoundsCheck mode = BoundsCheck::kNone;  ///< Never `kDefault`.
    VoRect limit{};
    UIDRef reference{};  ///< In whose inner coordinates `limit` is; none for the pasteboard's.
};

/// The pasteboard of the spread that the last item lay on. A check of many items in a row keeps one, so that each
/// spread's is worked out once; nothing may change between the items that share it.
struct LastPasteboard {
    UIDRef spread;
    std::optional<VoRect> bounds;
};

/// On a command: how far it may take its items. Data that was never set checks nothing.
class IBoundsData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IBOUNDSDATA;

    /// `limit` is in `space`; without one, the limit is the pasteboard of each item's spread.
    virtual void Set(BoundsCheck mode, const std::optional<VoRect>& limit = std::nullopt,
                     const Transform::CoordinateSpace& space = Transform::CoordinateSpace::Spread()) = 0;

    /// These three answer what was set.
    virtual BoundsCheck GetMode() const = 0;
    virtual std::optional<VoRect> GetLimit() const = 0;
    virtual Transform::CoordinateSpace GetSpace() const = 0;

    /// By default an item must touch the limit, and an inline item must lie inside it. Where the limit is the
    /// pasteboard, an item on no spread is not checked.
    virtual ItemLimit GetLimitFor(const UIDRef& item, LastPasteboard& last) const = 0;
    ItemLimit GetLimitFor(const UIDRef& item) const {
        LastPasteboard none;
        return GetLimitFor(item, none);
    }
};
