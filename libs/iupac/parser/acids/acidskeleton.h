// The skeleton of a trivially named acid, built from the acid written as
// SMILES: the acid groups' oxygens are left out, so that the ending of the
// name builds its own groups on the acyl carbons.
#ifndef XQIUPAC_PARSER_ACIDSKELETON_H
#define XQIUPAC_PARSER_ACIDSKELETON_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"

namespace XqIUPAC {

struct AcidSkeleton {
  FragmentPtr fragment;                      // slots by the atom maps
  XqChem::XqAtomBase* acyl[2] = {nullptr, nullptr};  // the acyl carbons
};

// Appends the skeleton of the acid to mol. Its acid groups (a carbon with a
// terminal =O and -OH) are found in order: the one on or next to the atom
// mapped first, then second (0: in atom order); count groups are needed.
// Each acyl carbon keeps three more hydrogens for the ending's groups.
// False, with nothing appended, when the SMILES does not read or has fewer
// acid groups.
bool AppendAcidSkeleton(XqChem::XqMolBase& mol, const char* acid, unsigned first,
                        unsigned second, unsigned count, AcidSkeleton& skeleton);

// The double bond of locants i and i+1 with its configuration (cis or
// trans) relative to the chain atoms next to it, those of locants i-1 and
// i+2 where they are its neighbours. False when the bond or a chain
// neighbour at either end is missing: no configuration is set.
bool SetCisTransDoubleBond(unsigned i, Fragment& fragment, bool cis);

XqChem::XqAtomBase* NewAtomWithHydrogens(XqChem::XqMolBase& mol, unsigned z, unsigned h);

}  // namespace XqIUPAC

#endif  // XQIUPAC_PARSER_ACIDSKELETON_H
