// Scratch arrays of the geometry code, and the per-atom marks built on them.
#ifndef XQCHEM_GEOMETRY_XQSCRATCH_H
#define XQCHEM_GEOMETRY_XQSCRATCH_H

#include "xqchem/xqscratcharray.h"

namespace XqChem {

// Atom marks: one byte per atom index.
using XqAtomMarks = XqScratchArray<unsigned char, 1024>;

}  // namespace XqChem

#endif  // XQCHEM_GEOMETRY_XQSCRATCH_H
