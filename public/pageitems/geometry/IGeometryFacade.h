#pragma once

#include <vector>

#include "host/database/UIDList.h"
#include "host/geometry/ResizeValue.h"
#include "host/geometry/TransformOrigin.h"
#include "host/values/ErrorCode.h"
#include "pageitems/geometry/PageItemGeometryIDs.h"
#include "pageitems/transform/TransformModes.h"

class AutomationContext;
class IScriptRequestData;
struct AutomationTargetingData;

namespace Facade {

/// Measures page items and resizes them.
class IGeometryFacade : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGEOMETRYFACADE;

    using BoundsKind = Geometry::BoundsKind;
    using CoordinateSpace = Transform::CoordinateSpace;
    using ResizeValue = Geometry::ResizeValue;
    using TransformOrigin = Transform::TransformOrigin;

    /// Which of the two `GetDimensions` is to measure.
    enum class Axes { kWidths, kHeights, kBoth };

    struct Dimensions {
        std::vector<VoReal> widths;
        std::vector<VoReal> heights;
        bool widthsValid = false;  ///< Whether the items have widths, asked for or not.
        bool heightsValid = false;
    };

    // What may be done. Stand-offs in a list are ignored.

    virtual int32_t CountItems(const UIDList& items) const = 0;

    /// The items' kinds allow it, one of them is unlocked, and together they have some extent on that axis of `space`.
    /// True for pages, false for spreads.
    virtual bool CanChangeHeight(const UIDList& items, const CoordinateSpace& space) const = 0;
    virtual bool CanChangeWidth(const UIDList& items, const CoordinateSpace& space) const = 0;
    bool CanChangeSize(const UIDList& items, const CoordinateSpace& space) const {
        return CanChangeHeight(items, space) || CanChangeWidth(items, space);
    }

    /// By their kinds alone: pages, spreads, items among which is no guide, or several guides that all cross the axis.
    virtual bool CanChangeHeightOfItems(const UIDList& items) const = 0;
    virtual bool CanChangeWidthOfItem(const UIDList& items) const = 0;

    // Sizes. Each item is boxed in `boundsSpace`, and the edges of that box are measured in `measuringSpace`.

    /// One for each item but the stand-offs. Guides alone give one value: how far they span on the pasteboard.
    virtual std::vector<VoReal> GetHeights(const UIDList& items, const CoordinateSpace& boundsSpace, BoundsKind kind,
                                           const CoordinateSpace& measuringSpace) const = 0;
    virtual std::vector<VoReal> GetWidths(const UIDList& items, const CoordinateSpace& boundsSpace, BoundsKind kind,
                                          const CoordinateSpace& measuringSpace) const = 0;

    /// Despite the name, the width and height of each item but the stand-offs. A guide is measured like any item.
    virtual std::vector<VoPoint> GetLocations(const UIDList& items, const CoordinateSpace& boundsSpace, BoundsKind kind,
                                              const CoordinateSpace& measuringSpace) const = 0;

    /// For a list without stand-offs. Guides have a dimension only where `CanChange...OfItems` says so; when that one
    /// was not asked for, the other is given as 0.
    virtual Dimensions GetDimensions(const UIDList& items, const CoordinateSpace& boundsSpace, BoundsKind kind,
                                     const CoordinateSpace& measuringSpace, Axes wanted = Axes::kBoth) const = 0;

    /// The length on the pasteboard of the line that the items form; 0 for guides and for no items.
    virtual VoReal GetStrokeLength(const UIDList& items, BoundsKind kind) const = 0;

    // Bounds

    /// `kInfiniteRect` for an object without geometry.
    virtual VoRect GetItemBounds(const UIDRef& item, const CoordinateSpace& space, BoundsKind kind) const = 0;

    /// Stand-offs count, objects without geometry don't. `kEmptyRect` for an empty list.
    virtual VoRect GetUnionBounds(const UIDList& items, const CoordinateSpace& space, BoundsKind kind) const = 0;

    // Resizing. Each call is one undo step.

    /// Scales each item's bounds in `space` about its origin; guides are spread apart instead. Locked items stay as
    /// they are. Checked against the pasteboard, and recorded when the session records.
    virtual ErrorCode ResizeItems(const UIDList& items, const CoordinateSpace& space, BoundsKind kind,
                                  const TransformOrigin& origin, const ResizeValue& value) const = 0;

    /// Gives each item, locked or not, its own rectangle of `bounds`. Never recorded.
    virtual ErrorCode ApplyBoundsCommand(const UIDList& items, const CoordinateSpace& space, BoundsKind kind,
                                         const std::vector<VoRect>& bounds) const = 0;

    // Recording for transform again

    /// Makes `request` the script call that repeats the resize.
    virtual ErrorCode BuildResizeScriptData(IScriptRequestData& request, const CoordinateSpace& space, BoundsKind kind,
                                            const TransformOrigin& origin, const ResizeValue& value) const = 0;

    /// Adds that call to the context's action; `kFailure` when the context does not record. `targeting` may be nil.
    virtual ErrorCode AddResizeEventAtom(AutomationContext& context, const CoordinateSpace& space, BoundsKind kind,
                                         const TransformOrigin& origin, const ResizeValue& value,
                                         const AutomationTargetingData* targeting) const = 0;

    /// Adds that call and completes the action. Follow it with `ITransformFacade::MarkTransformAgain`.
    virtual ErrorCode RecordResizeEvent(AutomationContext& context, const CoordinateSpace& space, BoundsKind kind,
                                        const TransformOrigin& origin, const ResizeValue& value,
                                        RecordingMode mode) const = 0;
};

}  // namespace Facade
