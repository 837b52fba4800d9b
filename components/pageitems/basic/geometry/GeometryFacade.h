/*
 * Declares the facade that measures page items, tells whether their size may change, and resizes
 * them. The class adds no fields and its methods are const, so an answer rests on the arguments
 * and on the state of the document at that moment. Where a query takes two spaces, an item is
 * boxed in `boundsSpace` and the sides of that box are measured in `measuringSpace`, while `kind`
 * picks the bounds to box.
 */
#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "pageitems/geometry/IGeometryFacade.h"

class GeometryFacade final : public CVoUnknown<Facade::IGeometryFacade> {
public:
    using CVoUnknown::CVoUnknown;

    // GeometryFacadeQueries.cpp
    int32_t CountItems(const UIDList& items) const override;
    bool CanChangeHeight(const UIDList& items, const CoordinateSpace& space) const override;
    bool CanChangeWidth(const UIDList& items, const CoordinateSpace& space) const override;
    // Looks at the kinds of the items alone, so it can be true where `CanChangeHeight` is false:
    // for a locked item, a flat one or a spread.
    bool CanChangeHeightOfItems(const UIDList& items) const override;
    bool CanChangeWidthOfItem(const UIDList& items) const override;
    std::vector<VoReal> GetHeights(const UIDList& items, const CoordinateSpace& boundsSpace, BoundsKind kind,
                                   const CoordinateSpace& measuringSpace) const override;
    std::vector<VoReal> GetWidths(const UIDList& items, const CoordinateSpace& boundsSpace, BoundsKind kind,
                                  const CoordinateSpace& measuringSpace) const override;
    // Each point holds a size, not a position: x is the item's width and y its height.
    std::vector<VoPoint> GetLocations(const UIDList& items, const CoordinateSpace& boundsSpace, BoundsKind kind,
                                      const CoordinateSpace& measuringSpace) const override;
    // Takes the list as it stands, stand-offs included. The valid flags are worked out for both
    // axes, the vectors only for the axes in `wanted`.
    Dimensions GetDimensions(const UIDList& items, const CoordinateSpace& boundsSpace, BoundsKind kind,
                             const CoordinateSpace& measuringSpace, Axes wanted) const override;
    VoReal GetStrokeLength(const UIDList& items, BoundsKind kind) const override;
    // An item without geometry yields `kInfiniteRect`, not an empty rectangle.
    VoRect GetItemBounds(const UIDRef& item, const CoordinateSpace& space, BoundsKind kind) const override;
    VoRect GetUnionBounds(const UIDList& items, const CoordinateSpace& space, BoundsKind kind) const override;

    // GeometryFacade.cpp
    ErrorCode ResizeItems(const UIDList& items, const CoordinateSpace& space, BoundsKind kind,
                          const TransformOrigin& origin, const ResizeValue& value) const override;
    ErrorCode ApplyBoundsCommand(const UIDList& items, const CoordinateSpace& space, BoundsKind kind,
                                 const std::vector<VoRect>& bounds) const override;
    ErrorCode BuildResizeScriptData(IScriptRequestData& request, const CoordinateSpace& space, BoundsKind kind,
                                    const TransformOrigin& origin, const ResizeValue& value) const override;
    ErrorCode AddResizeEventAtom(AutomationContext& context, const CoordinateSpace& space, BoundsKind kind,
                                 const TransformOrigin& origin, const ResizeValue& value,
                                 const AutomationTargetingData* targeting) const override;
    ErrorCode RecordResizeEvent(AutomationContext& context, const CoordinateSpace& space, BoundsKind kind,
                                const TransformOrigin& origin, const ResizeValue& value,
                                RecordingMode mode) const override;
};
