#pragma once

#include "host/text/ITextFrameColumn.h"

/// On the root of an anchored item's hierarchy, whose one child is that item.
class IInlineData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IINLINEDATA;

    virtual InterfacePtr<ITextModel> QueryTextModel() const = 0;
    virtual TextIndex GetAnchorIndex() const = 0;

    /// The column that shows the anchor; nil when none does.
    virtual InterfacePtr<ITextFrameColumn> QueryTextFrame() const = 0;

    /// Brings the text up to date as far as the anchor, so that the item stands where the text puts it.
    virtual void UpdatePosition() = 0;
};
