#pragma once

#include <optional>

#include "host/commands/CommandData.h"
#include "host/geometry/VoRect.h"
#include "host/text/TextIDs.h"

/// What `kSetTextColumnsCmdBoss` changes in the columns of its items (frames or their text content).
struct TextColumnChange {
    int32_t numberOfColumns = -1;                ///< -1 leaves the number.
    VoReal gutterWidth = -1.0;                   ///< -1 leaves the gutter.
    std::optional<bool> useFixedWidthColumns{};  ///< None leaves the switch.
    VoReal columnWidth = -1.0;                   ///< Taken when fixed-width columns end up on; -1 leaves the width.
    std::optional<bool> useFlexibleWidthColumns{};
    VoReal flexibleColumnWidthMax = -1.0;  ///< Taken when flexible columns end up on; -1 leaves the maximum.

    bool operator==(const TextColumnChange&) const = default;
};
using ITextColumnCmdData = IValueData<TextColumnChange, IID_ITEXTCOLUMNCMDDATA>;

/// What `kSetTextInsetCmdBoss` gives its frames: the rectangle when there is one, else the one inset on every side.
/// The command's `IIntData` names the sides to leave alone (`InsetSide` bits; 0 for none).
struct InsetChange {
    std::optional<VoRect> insets{};  ///< Left, top, right and bottom in the rectangle's fields.
    VoReal inset = 0;

    bool operator==(const InsetChange&) const = default;
};
using IInsetCmdData = IValueData<InsetChange, IID_IINSETDATA>;
