#pragma once

#include <vector>

#include "host/commands/CommandData.h"
#include "host/text/TextFrameOptions.h"
#include "objectmodel/BossTable.h"

/// What the command of `ITextFrameOptionsUtils` gives its frames: those fields of the values.
struct TextFrameOptionsChange {
    TextFrameOptionValues values;
    std::vector<TextFrameOptionField> fields;
};

inline constexpr ClassID kSetTextFrameOptionsCmdBoss = "SetTextFrameOptionsCmd"_class;
inline constexpr VoIID IID_ITEXTFRAMEOPTIONSCHANGEDATA{HashName("ITextFrameOptionsChangeData")};
using ITextFrameOptionsChangeData = IValueData<TextFrameOptionsChange, IID_ITEXTFRAMEOPTIONSCHANGEDATA>;
