// Word building of the structure-to-name engine: numeral stems, multiplying
// prefixes, element names and stems, mononuclear parent hydride names and the
// names of one-atom parts. Every function is pure; texts are in name markup.
#ifndef XQIUPAC_NAMEVOCABULARY_H
#define XQIUPAC_NAMEVOCABULARY_H

#include <string>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// A naming-style record (20 bytes, flag n in byte n).
using NamingStyle = const unsigned char*;

// Whether style flag n (1..19) is set.
inline bool StyleFlag(NamingStyle style, int n) { return style != nullptr && style[n] != 0; }

// Numeral stem of a count: "meth", "undec", "icos", "henicosahect"; 0 gives
// the empty text, 10000 and above "BLAH".
std::string NumeralStem(unsigned count, NamingStyle style);
// "mono", "di", "tri", "tetra", else the numeral stem and "a".
std::string SimpleMultiplier(unsigned count, NamingStyle style);
// "bis", "tris", "tetrakis", else the numeral stem and "akis".
std::string ComplexMultiplier(unsigned count, NamingStyle style);
// The simple multiplier, its final "a" dropped before 'a' or 'o'.
std::string ElidingMultiplier(unsigned count, char nextLetter, NamingStyle style);

// Replacement stem of an element ("ox", "thi", "stann"), or nullptr.
const char* ElementStem(unsigned atomicNum);

// Kinds of HydrideName: the parent hydride and its substituent forms with a
// single, double and triple free valence.
enum HydrideKind : int { HydrideParent = 0, HydrideYl = 1, HydrideYlidene = 2, HydrideYlidyne = 3 };

// Name of a mononuclear parent hydride (or its substituent form) with the
// given bonding number and charge; empty when there is none. lambdaUsed is
// set when the name carries a lambda marker.
std::string HydrideName(unsigned atomicNum, int bondingNumber, int charge, NamingStyle style,
                        bool& lambdaUsed, int kind);

// The English element name of an atomic number (entry 0 "BLAH"), 0..111.
const char* ElementNameTable(unsigned atomicNum);
// Element name of an atom with its mass number ("carbon-13", "deuterium");
// systematic names from 112 on; "BLAH" for 0 and 1000 on.
std::string ElementName(unsigned atomicNum, unsigned massNumber);
std::string ElementName(const XqChem::XqAtomBase& atom);
// Root of one digit of a systematic element name; nextDigit 10 stands for
// the ending "ium".
std::string ElementDigitRoot(unsigned digit, unsigned nextDigit);

// Name of a molecule part that is a single atom.
std::string SingleAtomName(unsigned atomicNum, unsigned hydrogens, int charge, unsigned massNumber,
                           NamingStyle style);
std::string SingleAtomName(const XqChem::XqAtomBase& atom, NamingStyle style);

// "ylidyne" for 3, "ylidene" for 2, else "yl".
const char* BondOrderEnding(int bondOrder);

}  // namespace XqIUPAC

#endif  // XQIUPAC_NAMEVOCABULARY_H
