#pragma once

#include "host/attributes/AttributeIDs.h"
#include "host/geometry/VoLine.h"
#include "host/geometry/VoMatrix.h"
#include "host/objectmodel/IVoUnknown.h"

class IGraphicAttributeOwner;

enum class LineEnd : int32_t { kEnd = 1, kStart = 2 };

/// On the classes that the line-end attributes name. One that lacks it takes no room.
class IArrowhead : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IARROWHEAD;

    /// The bounds, under `matrix`, of this arrowhead on one end of a line with these attributes.
    virtual VoRect GetBounds(const IGraphicAttributeOwner& attributes, LineEnd end, const VoLine& line,
                             const VoMatrix& matrix) const = 0;
};
