#pragma once

#include <vector>

#include "host/geometry/VoRect.h"
#include "host/values/IVoStream.h"

/// The painted bounds of one child, which must be measured before use unless they are valid.
struct BoundsListEntry {
    VoRect bounds;
    bool valid = false;
};

/// The stored form of a bounds list: a count, then each rectangle with one byte for its flag.
inline void XferBoundsList(IVoStream& stream, std::vector<BoundsListEntry>& entries) {
    stream.XferList(entries, 4 * sizeof(VoReal) + sizeof(uint8_t), [&](BoundsListEntry& entry) {
        entry.bounds.ReadWrite(stream);
        stream.XferAs<uint8_t>(entry.valid);
    });
}

/// Copies a stored bounds list with every entry invalid. Damaged input fails `in`, and gives an empty list.
inline void ConvertPageItemBoundsListStream(IVoStream& in, IVoStream& out) {
    std::vector<BoundsListEntry> entries;
    XferBoundsList(in, entries);
    for (BoundsListEntry& entry : entries) entry.valid = false;
    XferBoundsList(out, entries);
}
