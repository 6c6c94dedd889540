// "bis-" and "tris-" written with a hyphen instead of brackets
// ("tris-hydroxymethyl-methylammonium").
#ifndef XQIUPAC_BISTRISSCOPE_H
#define XQIUPAC_BISTRISSCOPE_H

#include <string>
#include <string_view>

namespace XqIUPAC {

// When name has "bis-" or "tris-" (a word of its own, not the end of a
// longer one) followed by a run of letters ending in "yl" and then a hyphen,
// a blank or the end, out receives the name with that run in brackets
// ("tris(hydroxymethyl)-methylammonium"): the multiplier takes the whole
// compound prefix, not only its first part. So does a simple prefix and an
// alkyl group after bis or tris, with or without the hyphen, when more of
// the name follows ("trishydroxymethylaminomethane" becomes
// "tris(hydroxymethyl)aminomethane"). Otherwise out is untouched and the
// result is false.
bool BracketHyphenedBisTris(std::string_view name, std::string& out);

// When name has a list of two or three copies of one numeric locant
// ("1,1", "2,2,2"), a hyphen, "di" or "tri" with as many copies as locants,
// a simple prefix and "methyl", and
// more of the word after it (the group stands on a parent), out receives the
// name with the multiplied group written as a compound prefix
// ("1,1-bis(hydroxymethyl)-ethylamino"): a methyl group has one position, so
// the locants name the parent's positions of the copies, not those of the
// simple prefix on the methyl. Otherwise out is untouched and the result is
// false.
bool BracketLocatedMethylCopies(std::string_view name, std::string& out);

}  // namespace XqIUPAC

#endif  // XQIUPAC_BISTRISSCOPE_H
