/*
 * Pairs style strings with the wording that stands for them: bracketed names map to themselves,
 * others change a word or their punctuation, and one key becomes a whole sentence.
 */
#include "values/StringTable.h"

const StringTable kStyleStrings{
    {"[None]", "[None]"},
    {"[Normal Graphics Frame]", "[Normal Graphics Frame]"},
    {"[Normal Text Frame]", "[Normal Text Frame]"},
    {"[Normal Grid]", "[Normal Grid]"},
    {"^1 already exists!", "^1 already exists."},
    {"^1 does not exist!", "^1 does not exist."},
    {"unknown", "unknown"},
    {"Style Set ", "Style Group "},
    {"LoadingObjectStyleFromSameDocument", "Object styles cannot be loaded from the document that holds them."},
    {"Unsupported attribute", "Unsupported attribute"},
};
