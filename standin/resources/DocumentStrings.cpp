#include "values/StringTable.h"

const StringTable kDocumentStrings{
    {"CantSetPageSizeError", "The width and height of a page must be between ^1 and ^2 points."},
};
