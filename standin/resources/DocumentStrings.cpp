/*
 * Maps two message keys to their English text.
 */
#include "values/StringTable.h"

// ^1 and ^2 stand for the smallest and largest size.
const StringTable kDocumentStrings{
    {"CantSetPageSizeError", "The width and height of a page must be between ^1 and ^2 points."},
    {"CantCompleteBecauseTOP", "This cannot be done while one of the paths carries text."},
};
