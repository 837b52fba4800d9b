#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/text/TextIDs.h"

/// On a graphic cell.
class IGraphicCellContent : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGRAPHICCELLCONTENT;

    /// The `kPlacedItemRootBoss` whose one child the cell shows.
    virtual UID GetContentRootUID() const = 0;
};
