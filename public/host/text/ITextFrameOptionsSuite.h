#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/text/TextIDs.h"
#include "host/values/ErrorCode.h"

class ITextFrameOptionsData;

/// On the layout selection, for the text frames among the selected items, and on a workspace, for its defaults of
/// new text frames. Applying changes items through undoable commands, and defaults in place: call it inside a command.
class ITextFrameOptionsSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTFRAMEOPTIONSSUITE;

    /// Whether there are options to gather: a text frame among the items, or a workspace.
    virtual bool CanGetTextFrameOptions() const = 0;

    /// Add every frame's values into `data`, as `ITextFrameOptionsData`'s Process operations do. False when nothing
    /// was added.
    virtual bool AddInTextFrameOptions(ITextFrameOptionsData& data) const = 0;
    virtual bool AddInBaselineFrameGridOptions(ITextFrameOptionsData& data, bool onlyCustomGrids) const = 0;
    virtual bool AddInTextFrameFootnoteOptions(ITextFrameOptionsData& data) const = 0;
    virtual bool AddInTextFrameVerticalRuleOptions(ITextFrameOptionsData& data) const = 0;

    /// Whether there is something to apply to.
    virtual bool CanApplyTextFrameOptions() const = 0;

    /// Give every frame, or the defaults, the values of `data`: the general options with auto-size and first
    /// baseline, the baseline grid, the footnote options, the column rules.
    virtual ErrorCode ApplyTextFrameOptions(const ITextFrameOptionsData& data) = 0;
    virtual ErrorCode ApplyBaselineFrameGridOptions(const ITextFrameOptionsData& data) = 0;
    virtual ErrorCode ApplyTextFrameFootnoteOptions(const ITextFrameOptionsData& data) = 0;
    virtual ErrorCode ApplyTextFrameVerticalRuleOptions(const ITextFrameOptionsData& data) = 0;
};
