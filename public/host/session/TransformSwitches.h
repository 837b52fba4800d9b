#pragma once

/// While this is off, as it is at first, a transformation of a spread other than a move cannot be undone.
extern bool ts_AllowSpreadTransformToUndo;
