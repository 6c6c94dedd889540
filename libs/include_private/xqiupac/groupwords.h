// Words of the characteristic groups by their FG class: suffixes on rings
// and chains, the di-acid suffixes, ester words, and the trivial names of
// short and classic acids and their derivatives.
#ifndef XQIUPAC_GROUPWORDS_H
#define XQIUPAC_GROUPWORDS_H

#include <optional>
#include <string>

#include "xqiupac/chainpath.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingstate.h"

namespace XqIUPAC {

// Suffix when the group's carbon is not part of the parent ("carboxylic
// acid", "carbonyl chloride"); "BLAH" for a class without one.
std::string RingSuffixWord(NamingStyle style, int fgClass);
// Suffix when the group's carbon ends a chain ("oic acid", "oyl chloride");
// "BLAH" for a class without one.
std::string ChainSuffixWord(NamingStyle style, int fgClass);
// Suffix of a group at both ends of a chain ("ebis(thioate)", "edioyl
// dichloride"); empty for a class without one.
std::string DiacidSuffixWord(int fgClass, NamingStyle style);
// The suffix word of count groups for the words whose class names an acid
// and then what it became ("oic acid amide", "carboxylic acid hydrazide"):
// the count goes before that second word as well ("... acid diamide"), as it
// does before the oxime and hydrazone words of carbonyl suffixes ("dione
// dioxime"). Other words come back unchanged.
std::string CountedAcidDerivativeWord(const std::string& word, unsigned count, NamingStyle style);
// Whether the word is such an acid-derivative word.
bool IsAcidDerivativeWord(const std::string& word);
// Whether the class's group holds a nitrogen.
bool ClassHasGroupNitrogen(int fgClass);
// " ester" for the ester classes 251-275 (flag cleared for 253-258, set for
// the others); nullptr otherwise.
const char* EsterWord(int fgClass, bool& flag);

// Stem of a trivially named acid on the chain ("acet", "malon"), if any.
std::optional<std::string> TrivialAcidStem(const ChainPath& chain, NamingStyle style, bool bothEnds);
// Whether the stem's acyl form ends in "oyl" rather than "yl".
bool TakesOylEnding(const std::string& stem);
// The trivial name of the senior class on the chain ("acetic acid",
// "acrolein"); empty when none applies. tail is the ester tail.
std::string TrivialAcidName(int seniorClass, NamingStyle style, const ChainPath& chain,
                            const std::string& tail, bool bothEnds);
// The same for the senior class and style of a naming state.
std::string TrivialAcidName(const NamingState& state, const ChainPath& chain, const std::string& tail,
                            bool bothEnds);
// "acetyl chloride", "malonyl dichloride", "adipoyl dichloride".
std::string AcylHalideName(const std::string& stem, bool bothEnds, const std::string& halide);

}  // namespace XqIUPAC

#endif  // XQIUPAC_GROUPWORDS_H
