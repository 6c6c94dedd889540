// RMSD between molecules: atoms paired by a substructure match, in parallel
// atom order, or by the best of the reference's automorphisms; against one
// molecule or every conformer of a multi-conformer molecule. The reference
// comes first; rot and trans receive the fit that maps fit onto ref.
#ifndef XQCHEM_XQMOLRMSD_H
#define XQCHEM_XQMOLRMSD_H

#include "xqchem/xqmcmolbase.h"
#include "xqchem/xqmolbase.h"

namespace XqChem {

class XqMatchBase;

// Pattern atoms of the match are read in ref, target atoms in fit.
double XqRMSD(const XqMolBase& ref, const XqMolBase& fit, const XqMatchBase& match,
              bool overlay, double* rot, double* trans);
// One RMSD (and fit) per conformer of fit, at the conformer's index.
bool XqRMSD(const XqMolBase& ref, const XqMCMolBase& fit, double* rmsds,
            const XqMatchBase& match, bool overlay, double* rots, double* transs);
// Whole molecules; -1 on failure (different sizes, no automorphism match).
double XqRMSD(const XqMolBase& ref, const XqMolBase& fit, bool automorph, bool heavyOnly,
              bool overlay, double* rot, double* trans);
bool XqRMSD(const XqMolBase& ref, const XqMCMolBase& fit, double* rmsds, bool automorph,
            bool heavyOnly, bool overlay, double* rots, double* transs);

}  // namespace XqChem

#endif  // XQCHEM_XQMOLRMSD_H
