#pragma once

#include "host/database/UIDRef.h"
#include "host/text/ITextFrameColumn.h"

/// On the root of a hierarchy that lives in text: that of an anchored item, or of a graphic cell's content.
class IPlacedItemAdapter : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPLACEDITEMADAPTER;

    /// The column that shows the root; nil when none does.
    virtual InterfacePtr<ITextFrameColumn> QueryTextFrame() const = 0;

    /// What stands in for the parent that the root lacks: that column.
    UIDRef GetOwner() const { return GetUIDRef(QueryTextFrame()); }

    /// The story, whose lock holds for the root as well.
    virtual InterfacePtr<ITextModel> QueryTextModel() const = 0;

    /// The nearest object around the owner that carries `IID_IITEMCONTEXT`, or nil.
    virtual InterfacePtr<IVoUnknown> QueryItemContext() const = 0;
};
