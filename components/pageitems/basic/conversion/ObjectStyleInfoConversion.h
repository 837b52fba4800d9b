#pragma once

class IVoStream;

/// Copies the stored identity of an object style from format 11.4, widening the key of its shortcut to 32 bits.
void ConvertObjectStyleInfoShortcut(IVoStream& in, IVoStream& out);
