#pragma once

class IVoStream;

/// Copies the text-frame options of a style from format 6.25 to 6.26: the same twenty fields, except that a grid
/// increment of zero or less becomes 12 points. Trusts the old stream.
void ConvertTextFrameOptionsStream(IVoStream& in, IVoStream& out);

/// Copies the text-frame options of a style from format 6.26 to the form of today: the twenty fields, with the
/// defaults of a fresh holder of text-frame options for the items that came later.
void PadTextFrameOptionsStream(IVoStream& in, IVoStream& out);
