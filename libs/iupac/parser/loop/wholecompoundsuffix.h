// Retained names of whole compounds (coumarin, chromone, flavone, camphor)
// take groups before them but no suffix after a locant: a failed name of
// that form says so.
#ifndef XQIUPAC_WHOLECOMPOUNDSUFFIX_H
#define XQIUPAC_WHOLECOMPOUNDSUFFIX_H

#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

// Whether the parent word token (coumarin, chromone, flavone, isoflavone,
// chalcone, carvone, borneol), read up to after, has a hyphen and a locant
// right after it: a suffix the word cannot take. The parse fails there,
// before the groups written ahead of the word are placed on it ("ethyl
// coumarin-3-carboxylate": the ester's group is no prefix of coumarin).
bool WholeCompoundSuffixFollows(TokenCode token, const char* after);

// After a failed reading: where a word of the name ends in such a retained
// name and a hyphen and a locant follow ("coumarin-3-carboxylic acid",
// "camphor-10-sulfonic acid"), warns that the suffix is not read and names
// the way to write it; true when it warned.
bool ExplainWholeCompoundSuffix(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_WHOLECOMPOUNDSUFFIX_H
