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
// `atoms` holds already.
void AppendPrefixAcidHydroxys(const Fragment& parent, std::vector<XqChem::XqAtomBase*>& atoms);

}  // namespace XqIUPAC

#endif  // XQIUPAC_PREFIXACIDHYDROXYS_H
