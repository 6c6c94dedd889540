// The acid groups that an acid's prefixes carry: the oxalo group of
// oxalosuccinic acid is a third C(=O)OH beside the two of the stem.
#ifndef XQIUPAC_PREFIXACIDHYDROXYS_H
#define XQIUPAC_PREFIXACIDHYDROXYS_H

#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"

namespace XqIUPAC {

// Appends to `atoms` the hydroxy oxygens of the free C(=O)OH groups of the
// molecule part that holds the numbered atoms of `parent`, skipping those
// `atoms` holds already. With `overCarbonOnly` the walk passes carbons
// only: a group joined through an amide or ester link keeps its own acid
// groups ("aspartylphenylalanine methyl ester" is the ester of the
// phenylalanine, as peptide names mean it).
void AppendPrefixAcidHydroxys(const Fragment& parent, std::vector<XqChem::XqAtomBase*>& atoms,
                              bool overCarbonOnly = false);

}  // namespace XqIUPAC

#endif  // XQIUPAC_PREFIXACIDHYDROXYS_H
