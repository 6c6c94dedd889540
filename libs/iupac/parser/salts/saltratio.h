// Salts named with the ratio of their parts, as CAS index names end them
// ("Acetic acid, sodium salt (1:1)", "Ethanamine, hydrochloride (1:2)").
#ifndef XQIUPAC_SALTRATIO_H
#define XQIUPAC_SALTRATIO_H

#include <string>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// The ratio of a salt's parts: the compound named first (the acid of a
// metal salt, the base of a hydrochloride) to the ion or acid named after it.
struct SaltRatio {
  unsigned first = 0;  // 0: the name gives no ratio
  unsigned second = 0;
};

enum class SaltRatioText {
  None,       // no ratio after a salt word: the name is read as written
  Rewritten,  // the ratio is written as the count of the last word
  Refused,    // a ratio no count word gives: the name fails (a message said why)
};

// When name ends in "(a:b)" after "salt" or an anion word, out receives the
// name with the ratio turned into the count word of the ion named last
// ("sodium salt (1:2)" gives "disodium salt", "(2:1)" "hemi", "(2:3)"
// "sesqui"); a ratio of several compounds to one ion leaves the ion
// uncounted, for the balance to multiply the compound. ratio receives a
// and b.
SaltRatioText WriteSaltRatioAsCount(const char* name, std::string& out, SaltRatio& ratio);

// Whether the molecule read holds its parts in the ratio: the pieces of the
// compound named first (the one holding the first atom) to the pieces of
// the one other kind. False, with a message, when it does not.
bool SaltRatioHolds(const XqChem::XqMolBase& mol, const SaltRatio& ratio);

}  // namespace XqIUPAC

#endif  // XQIUPAC_SALTRATIO_H
