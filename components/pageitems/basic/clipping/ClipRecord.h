#pragma once

#include "host/values/IVoStream.h"
#include "pageitems/clipping/IClipSettings.h"

/// Clip settings as they are stored.
struct ClipRecord {
    static constexpr int32_t kFlag0 = 1 << 0;
    static constexpr int32_t kFlag1 = 1 << 1;
    static constexpr int32_t kFlag2 = 1 << 2;
    static constexpr int32_t kFlag3 = 1 << 3;

    ClipKind kind = ClipKind::kNone;
    VoReal tolerance = 2;
    VoReal inset = 0;
    uint8_t threshold = 25;
    int16_t valueA = 0;
    int16_t valueB = -1;
    int32_t flags = kFlag1;

    void ReadWrite(IVoStream& stream) {
        stream.XferAs<int32_t>(kind);
        stream.XferReal(tolerance);
        stream.XferReal(inset);
        stream.XferByte(threshold);
        stream.XferInt16(valueA);
        stream.XferInt16(valueB);
        stream.XferInt32(flags);
        int32_t reserved[2]{};
        stream.XferBytes(reserved, sizeof reserved);
    }
};
