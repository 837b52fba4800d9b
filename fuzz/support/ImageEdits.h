#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include "database/DataBaseImage.h"

// Damage done to the image of a database as a broken file or a careless writer would leave it, each edit chosen and
// placed by the fuzzer's input.

enum class Edit : uint8_t {
    kPointAtObject,   ///< Four bytes of a record become the UID of another object: cycles and wrong classes.
    kPointAtNothing,  ///< Or a UID that no object has.
    kSwapClass,       ///< The class of another object.
    kAnyClass,        ///< Any known class.
    kRemoveObject,
    kRemoveRecord,
    kCopyRecords,  ///< The records of another object.
    kSetByte,
    kTruncateRecord,
    kMoveRoot,
    kWriteBytes,  ///< A few bytes of the input in place of a record's.
    kWriteReal,   ///< A number that no sound document holds, in place of eight bytes of a record.
    /// A stored reference to a style or a style group, wherever it is kept (a based-on link, the style an item has, a
    /// default, a child of a group), names another style or group, its own holder, any object or none.
    kRepointStyleReference,
    kMaxValue = kRepointStyleReference,
};

/// Applies one edit, which the input chooses; an edit that finds nothing to change changes nothing.
void ApplyEdit(FuzzedDataProvider& input, DataBaseImage& image);
