// The work of the aromaticity perception's ring walk, for tests and
// benchmarks.
#ifndef XQCHEM_XQAROMATICWALK_H
#define XQCHEM_XQAROMATICWALK_H

namespace XqChem {

// Steps the ring walk took in this thread's last XqPerceiveAromaticity
// (0 when the perception was already done or found no ring to walk).
unsigned long XqLastAromaticWalkSteps();

}  // namespace XqChem

#endif  // XQCHEM_XQAROMATICWALK_H
