#pragma once

#include <optional>

#include "host/database/UIDList.h"

class IVoUnknown;

/// What takes the place of the styles of `styleClass` that `command` deletes: the style of its
/// `IID_IREPLACEMENTSTYLEDATA`, or `root` without one (`kInvalidUID` when there is no root either). Nothing for a
/// deletion to refuse: of no style, of another object, of the root or of its own replacement, or with a replacement
/// that is no style of the class.
std::optional<UID> ReplacementOfDeleted(const IVoUnknown* command, const UIDList& deleted, ClassID styleClass,
                                        UID root);
