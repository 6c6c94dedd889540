// "toluene-2,4-diisocyanate", "naphthalene 1,5-diisocyanate": a parent
// hydride with the locants and count of a pseudohalide word after it.
#ifndef XQIUPAC_LOCATEDPSEUDOHALIDEWORDS_H
#define XQIUPAC_LOCATEDPSEUDOHALIDEWORDS_H

#include <string>
#include <string_view>

namespace XqIUPAC {

// When name is one word ending in "ane", "ene", "yne" or "ine" (not an
// "-ylene" group), a hyphen or a blank, as many locants as the count, and a
// counted or single isocyanate, isothiocyanate, isoselenocyanate, cyanate,
// thiocyanate or selenocyanate word that ends the name, out receives the
// substitutive name with the groups as prefixes on the parent
// ("2,4-diisocyanatotoluene"). Otherwise out is untouched and the result is
// false.
bool LocatedPseudohalideWordAsPrefix(std::string_view name, std::string& out);

// Tells why a name that failed with such a word and no locants ("toluene
// diisocyanate", whose groups may sit at 2,4 or 2,6) is not read. Only on
// the failure path.
void ExplainUnlocatedPseudohalideWord(std::string_view name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_LOCATEDPSEUDOHALIDEWORDS_H
