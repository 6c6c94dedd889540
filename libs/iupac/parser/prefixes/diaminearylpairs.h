// Two unlocated aryl groups before a diamine whose nitrogens sit on CH2
// carbons ("diphenylethylenediamine"): the N,N' and the 1,2 compounds are
// both named so.
#ifndef XQIUPAC_DIAMINEARYLPAIRS_H
#define XQIUPAC_DIAMINEARYLPAIRS_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

class Fragment;
struct PendingAttachment;

// Whether list holds two unlocated aryl groups (phenyl, tolyl, naphthyl)
// and nothing else, for a parent whose nitrogen pair are amine nitrogens
// each on a carbon that keeps two hydrogens (ethylenediamine). Chemists
// write "diphenylethylenediamine" for N,N'-diphenylethylenediamine and for
// 1,2-diphenylethylenediamine (the chiral ligand) alike; alkyl and
// arylmethyl groups on the carbons have names of their own
// ("dibenzylethylenediamine" is benzathine's base, N,N').
bool ArylPairOnDiamineUnplaced(const Fragment& fragment, const PendingAttachment* list);

}  // namespace XqIUPAC

#endif  // XQIUPAC_DIAMINEARYLPAIRS_H
