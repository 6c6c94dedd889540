// An ammonium word run onto an alcohol's name ("ethanolammonium").
#ifndef XQIUPAC_HEMIAMINALCATIONS_H
#define XQIUPAC_HEMIAMINALCATIONS_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// Whether the ammonium nitrogen took the carbon that carries the alcohol's
// hydroxy group, as "ethanolammonium" read word by word puts it: the
// 1-hydroxyalkylammonium ion that no one means (the name is that of
// ethanolamine's cation, 2-hydroxyethylammonium, whose places the words do
// not give). Warns when it did.
bool AmmoniumOnHydroxyCarbon(const XqChem::XqAtomBase& nitrogen);

// Whether the word just read, whose text is word, was run straight onto an
// "-ol" ending ("ethanol|ammonium").
bool AfterOlEnding(NameLexer& lexer, const char* word);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HEMIAMINALCATIONS_H
