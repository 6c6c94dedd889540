// Esters written as one word whose substitutive reading is itself ambiguous
// ("diethylsuccinate", "methylbenzoate", "ethylphenylacetate").
#ifndef XQIUPAC_ONEWORDESTERS_H
#define XQIUPAC_ONEWORDESTERS_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Reads one prepared name into mol; true on success.
using NameReader = bool (*)(XqChem::XqMolBase& mol, const char* name, unsigned traceLevel);

enum class OneWordEster { None, Read, Ambiguous };

// name is one word that mol holds read as a lone anion. When alkyl or aryl
// "-yl" groups without a locant on the anion stand straight before it, the
// anion offers them two or more positions that are not equivalent, and as
// many groups as the anion has acid groups make the neutral ester, mol
// receives that ester (the name read with the blank put back after the
// groups): Read. Phenyl before an open-chain acid reads both ways: Ambiguous,
// with a message. Otherwise mol is untouched: None. With onePlace, for names
// of a language that writes its esters as one word ("Vinylacetat",
// "Diethylmalonat"), groups that have one place only on the anion make the
// ester too.
OneWordEster ReadOneWordEster(XqChem::XqMolBase& mol, const char* name, unsigned traceLevel,
                              NameReader read, bool onePlace = false);

// The number of ways, 0, 1 or 2 (for two or more), that count groups can
// replace hydrogens of mol's atoms that are not equivalent by symmetry.
unsigned CountDistinctPlacements(XqChem::XqMolBase& mol, unsigned count);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ONEWORDESTERS_H
