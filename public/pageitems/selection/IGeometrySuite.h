#pragma once

#include <optional>

#include "pageitems/geometry/IGeometryFacade.h"
#include "pageitems/paths/IPathInfoUtils.h"
#include "pageitems/selection/ActOn.h"
#include "pageitems/selection/PageItemSelectionIDs.h"

/// Measures and resizes a selection through `Facade::IGeometryFacade`, which describes the arguments.
///
/// Selected text stands for the first frame of its story; without one, the answers are false, 0 or empty.
class IGeometrySuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGEOMETRYSUITE;

    using Axes = Facade::IGeometryFacade::Axes;
    using BoundsKind = Geometry::BoundsKind;
    using Dimensions = Facade::IGeometryFacade::Dimensions;
    using ResizeValue = Geometry::ResizeValue;
    using Space = Transform::CoordinateSpace;
    using TransformOrigin = Transform::TransformOrigin;

    /// The page when the rulers start at each page and pages don't face each other; else the pasteboard.
    virtual Space GetDefaultCoordinateSpace() const = 0;
    /// Inner for text and for one item; else the pasteboard.
    virtual Space GetSelectionCoordinateSpace() const = 0;
    /// Inner for text and for one item; else the parent.
    virtual Space GetImplicitCoordinateSpace() const = 0;

    virtual int32_t CountItems() const = 0;

    // What may be done. For text, the height decides for the width and the line length too.

    virtual bool CanChangeHeight(const Space& space) const = 0;
    virtual bool CanChangeWidth(const Space& space) const = 0;
    bool CanChangeWidthAndHeight(const Space& space) const { return CanChangeHeight(space) && CanChangeWidth(space); }
    virtual bool CanChangeLineLength(const Space& space) const = 0;

    /// Each is true for items among which is no guide. For guides alone, the first wants two or more that are all
    /// horizontal, and the second two or more that are all vertical. The space makes no difference.
    virtual bool CanChangeGuidesAndItems(const Space& space) const = 0;
    virtual bool CanChangeGuides(const Space& space) const = 0;
    bool CanChangeItemsWithoutGuides(const Space& space) const {
        return CanChangeGuidesAndItems(space) && CanChangeGuides(space);
    }

    // Lines, on the pasteboard. Text is never one.

    virtual PathLineInfo GetLineInfo() const = 0;
    /// Both are false for nil. A single line is also a single item.
    virtual bool IsSingleLine(const PathLineInfo* info) const = 0;
    virtual bool IsPoint(const PathLineInfo* info) const = 0;
    /// None for text.
    virtual std::optional<VoReal> GetStrokeLength(BoundsKind kind) const = 0;

    // Sizes

    virtual Dimensions GetDimensions(const Space& space, BoundsKind kind, const Space& measuringSpace,
                                     Axes wanted = Axes::kBoth) const = 0;
    virtual std::vector<VoReal> GetHeights(const Space& space, BoundsKind kind, const Space& measuringSpace) const = 0;
    virtual std::vector<VoReal> GetWidths(const Space& space, BoundsKind kind, const Space& measuringSpace) const = 0;
    virtual std::vector<VoPoint> GetLocations(const Space& space, BoundsKind kind,
                                              const Space& measuringSpace) const = 0;
    virtual VoRect GetUnionBounds(const Space& space, BoundsKind kind) const = 0;

    /// One undo step. For text it resizes all frames of the story. With nothing to resize, it succeeds.
    virtual ErrorCode ResizeItems(const Space& space, BoundsKind kind, const TransformOrigin& origin,
                                  const ResizeValue& value, ActOn target = ActOn::kOriginals) = 0;

    // The same in the implicit space

    bool CanChangeHeight() const { return CanChangeHeight(GetImplicitCoordinateSpace()); }
    bool CanChangeWidth() const { return CanChangeWidth(GetImplicitCoordinateSpace()); }
    bool CanChangeWidthAndHeight() const { return CanChangeWidthAndHeight(GetImplicitCoordinateSpace()); }
    bool CanChangeLineLength() const { return CanChangeLineLength(GetImplicitCoordinateSpace()); }
    bool CanChangeGuidesAndItems() const { return CanChangeGuidesAndItems(GetImplicitCoordinateSpace()); }
    bool CanChangeGuides() const { return CanChangeGuides(GetImplicitCoordinateSpace()); }
    bool CanChangeItemsWithoutGuides() const { return CanChangeItemsWithoutGuides(GetImplicitCoordinateSpace()); }

    std::optional<VoReal> GetStrokeLengthOfItem(BoundsKind kind) const { return GetStrokeLength(kind); }
    Dimensions GetDimension(BoundsKind kind, const Space& measuringSpace, Axes wanted = Axes::kBoth) const {
        return GetDimensions(GetImplicitCoordinateSpace(), kind, measuringSpace, wanted);
    }
    std::vector<VoReal> GetHeight(BoundsKind kind, const Space& measuringSpace) const {
        return GetHeights(GetImplicitCoordinateSpace(), kind, measuringSpace);
    }
    std::vector<VoReal> GetWidth(BoundsKind kind, const Space& measuringSpace) const {
        return GetWidths(GetImplicitCoordinateSpace(), kind, measuringSpace);
    }
    std::vector<VoPoint> GetLocation(BoundsKind kind, const Space& measuringSpace) const {
        return GetLocations(GetImplicitCoordinateSpace(), kind, measuringSpace);
    }
    ErrorCode Resize(BoundsKind kind, const TransformOrigin& origin, const ResizeValue& value,
                     ActOn target = ActOn::kOriginals) {
        return ResizeItems(GetImplicitCoordinateSpace(), kind, origin, value, target);
    }
};
