#pragma once

#include "host/values/VoString.h"

// The built-in object styles, by their names, which are translation keys.

/// The root style, on which every other style is based.
inline const VoString kRootStyleName = "[None]";
inline const VoString kNormalGraphicsFrameStyleName = "[Normal Graphics Frame]";
inline const VoString kNormalTextFrameStyleName = "[Normal Text Frame]";
inline const VoString kNormalGridStyleName = "[Normal Grid]";
