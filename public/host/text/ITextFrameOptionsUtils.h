#pragma once

#include "host/database/UIDList.h"
#include "host/objectmodel/IVoUnknown.h"
#include "host/text/TextFrameOptions.h"
#include "host/text/TextIDs.h"
#include "host/values/ErrorCode.h"

class ITextFrameOptionsData;

/// Which widths `ITextFrameOptionsUtils::SetColumnWidths` takes from its source.
enum class ColumnWidthSelector : int32_t {
    kGutterWidth = 2,
    kColumnWidth = 4,  ///< The fixed column width, or the maximum of flexible columns, as the items use.
};

/// Gives text frames one value of a text-frame options object. Items are frames or their text content; others are
/// left out. Each setter is one undoable command over all the items, also when nothing differs; it answers the
/// command's error, and `kSuccess` for no text frame.
class ITextFrameOptionsUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTFRAMEOPTIONSUTILS;

#define TEXT_FRAME_OPTION_UTILS_SETTERS(Name, Type) \
    virtual ErrorCode Set##Name(const UIDList& items, const ITextFrameOptionsData& source) const = 0;
    TEXT_FRAME_OPTION_FIELDS(TEXT_FRAME_OPTION_UTILS_SETTERS)
#undef TEXT_FRAME_OPTION_UTILS_SETTERS

    virtual ErrorCode SetInsets(const UIDList& items, const ITextFrameOptionsData& source) const = 0;
    virtual ErrorCode SetColumnWidths(const UIDList& items, const ITextFrameOptionsData& source,
                                      ColumnWidthSelector selector) const = 0;
    /// The ten values of the column rules at once; the height mode stays.
    virtual ErrorCode SetVerticalRuleOptions(const UIDList& items, const ITextFrameOptionsData& source) const = 0;
};
