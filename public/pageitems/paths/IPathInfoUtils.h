#pragma once

#include "host/database/UIDList.h"
#include "host/geometry/CoordinateSpace.h"
#include "host/geometry/VoLine.h"
#include "pageitems/paths/PageItemPathIDs.h"

class IGeometry;
class IPathGeometry;

/// Whether a shape is a single point or lies on one straight line. The default is neither.
struct PathLineInfo {
    VoPoint start;
    VoPoint end;
    bool isValid = false;
    bool isLine = true;

    bool operator==(const PathLineInfo&) const = default;
};

/// Finds the shapes that have no area, which resizing and transforming treat specially.
class IPathInfoUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPATHINFOUTILS;

    /// Under `matrix`, or on the pasteboard when that is nil. An item without `IPathGeometry` is judged by its stroke
    /// bounds. Nil gives the default, as do paths on an object that has no `ITransform`.
    virtual PathLineInfo GetLineInfo(const IGeometry* item, const VoMatrix* matrix) const = 0;
    virtual PathLineInfo GetLineInfo(const IPathGeometry* geometry, const VoMatrix* matrix) const = 0;

    /// Of all the items together. Two lines count as one only when they have the same ends. Two different points give
    /// a record that is valid, and neither line nor point.
    virtual PathLineInfo GetLineInfoOfItems(const UIDList& items, const Transform::CoordinateSpace& space) const = 0;

    virtual bool IsValid(const PathLineInfo& info) const = 0;
    virtual bool IsPoint(const PathLineInfo& info) const = 0;
    virtual bool IsLine(const PathLineInfo& info) const = 0;
    virtual bool IsVerticalLine(const PathLineInfo& info) const = 0;
    virtual bool IsHorizontalLine(const PathLineInfo& info) const = 0;

    /// Two lines may run in opposite directions; other records must be equal.
    virtual bool AreSameLine(const PathLineInfo& a, const PathLineInfo& b) const = 0;

    /// Each reports a record of another kind, and answers all the same.
    virtual VoLine GetLine(const PathLineInfo& info) const = 0;
    virtual VoPoint GetPoint(const PathLineInfo& info) const = 0;

    /// Each judges by the path bounds in inner coordinates, and is false for nil.
    virtual bool IsVerticalLineItem(const IGeometry* item) const = 0;
    virtual bool IsHorizontalLineItem(const IGeometry* item) const = 0;
    virtual bool IsZeroSizeItem(const IGeometry* item) const = 0;
};
