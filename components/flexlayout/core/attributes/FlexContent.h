#pragma once

class IHierarchy;

/// Whether a child of a flex container that is no container itself is sized by its content record: anything but a
/// spline of irregular shape, or one whose story keeps the frame's size. The rest of
/// `IFlexLayoutContentAttributes::IsFlexLayoutContent`, for a caller that knows the parent already.
bool IsSizableFlexChild(const IHierarchy& item);
