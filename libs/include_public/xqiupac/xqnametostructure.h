// The naming engine's entry: a chemical name in English becomes a molecule.
// A CAS index-style name ("Benzoic acid, 4-chloro-", "Acetic acid, phenyl
// ester") is read in uninverted order.
#ifndef XQIUPAC_XQNAMETOSTRUCTURE_H
#define XQIUPAC_XQNAMETOSTRUCTURE_H

#include <cstddef>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Longest name that a syntax-error report echoes with its caret; a longer
// name that fails is not shown, and the caller says which line it was.
inline constexpr std::size_t LongestEchoedName = 2048;

// Parses the name into mol (which the caller has cleared) and settles the
// result: aromatic bonds, hydrogen counts, ring flags, the Kekule form,
// aromaticity and the name's E/Z and R/S descriptors. False when the name
// was not understood (the parser has reported why) or no Kekule form exists
// ("Failed to Kekulize structure!"); mol may then hold a partial structure,
// which the caller writes, drops or clears. The empty name gives true and
// adds nothing. At traceLevel 1 or more the parser writes its trace lines
// (locants that name no atom, fused systems without a numbering template)
// through the message handler at the information level.
bool NameToStructure(XqChem::XqMolBase& mol, const char* name, unsigned traceLevel = 0);

// German, Swedish, Dutch, Danish, Russian and Slovak write an ester as one
// word ("Vinylacetat", "Diethylmalonat", "etylkarbamat", "ethylacetaat",
// "этилацетат"), where English names a substituted anion
// ("vinylacetate" is but-3-enoate). For a name of such a language (a
// LanguageCode), name its English text and mol what NameToStructure read
// from it: a lone anion whose groups, as many as its acid groups, also make
// the ester becomes that ester. False, with a message, where the word reads
// both ways ("Phenylacetat", phenyl acetate or phenylacetate); true otherwise,
// mol untouched for every other name and language.
bool ReadOneWordEsterOfLanguage(XqChem::XqMolBase& mol, const char* name, int language);

}  // namespace XqIUPAC

#endif  // XQIUPAC_XQNAMETOSTRUCTURE_H
