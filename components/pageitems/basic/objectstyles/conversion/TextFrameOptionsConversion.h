#pragma once

#include "host/text/TextFrameOptions.h"

class IVoStream;

/// The stored forms of a style's text-frame options: the 46 items of today, or the 20 fields of format 6.26.
enum class TextFrameOptionsForm { kFormat6_26, kCurrent };

/// Reads or writes the options in that form. The insets go left, right, top, bottom; enumerations go as their low 16
/// bits and come back sign-extended; the rules' stroke style goes before its class, and both are read as one value.
void XferTextFrameOptions(IVoStream& stream, TextFrameOptionsForm form, TextFrameOptionValues& values, bool& reserved1,
                          bool& reserved2);

/// Copies the text-frame options of a style from format 6.25 to 6.26: the same twenty fields, except that a grid
/// increment of zero or less becomes 12 points. Trusts the old stream.
void ConvertTextFrameOptionsStream(IVoStream& in, IVoStream& out);

/// Copies the text-frame options of a style from format 6.26 to the form of today: the twenty fields, with the
/// defaults of a fresh holder of text-frame options for the items that came later.
void PadTextFrameOptionsStream(IVoStream& in, IVoStream& out);
