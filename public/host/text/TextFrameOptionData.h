#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/text/TextFrameOptions.h"
#include "host/text/TextIDs.h"

// Where the options of a text frame are kept: on a frame's text content (its multi-column item), and on a workspace
// as the defaults of new frames. `ITextFramePrefs` keeps the general options. Setters store only what differs, and
// belong inside a command.

/// The frame's own baseline grid.
class IBaselineFrameGridData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IBASELINEFRAMEGRIDDATA;
    using RelativeOption = BaselineGridRelativeOption;

    virtual const BaselineFrameGrid& GetBaselineFrameGrid() const = 0;
    virtual void SetBaselineFrameGrid(const BaselineFrameGrid& grid) = 0;
};

class ITextFrameFootnoteOptionsData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTFRAMEFOOTNOTEOPTIONSDATA;

    virtual const TextFrameFootnoteOptions& GetFootnoteOptions() const = 0;
    virtual void SetFootnoteOptions(const TextFrameFootnoteOptions& options) = 0;
};

class IVerticalColumnRuleData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IVERTICALCOLUMNRULEDATA;
    using VerticalRuleHeightMode = ::VerticalRuleHeightMode;

    virtual const VerticalColumnRule& GetVerticalColumnRule() const = 0;
    virtual void SetVerticalColumnRule(const VerticalColumnRule& rule) = 0;
};

/// On a multi-column item: how many columns it has and how wide they are. The same values as the general options of
/// the item's `ITextFramePrefs`.
class IFrameColumnWidthData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFRAMECOLUMNWIDTHDATA;

    virtual TextFrameColumns GetColumns() const = 0;
    virtual void SetColumns(const TextFrameColumns& columns) = 0;
};
