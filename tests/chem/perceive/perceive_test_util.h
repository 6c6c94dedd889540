// Helpers of the perception and SMILES tests.
#ifndef NOMCRAFT_TESTS_PERCEIVE_TEST_UTIL_H
#define NOMCRAFT_TESTS_PERCEIVE_TEST_UTIL_H

#include <string>
#include <vector>

#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolhandle.h"
#include "xqtest_capture.h"

namespace XqTest {

// Collects the warnings of the process message handler while alive.
using CaptureWarnings = XqMessageCapture;

// Atom or bond by index (molecule order).
XqChem::XqAtomBase* AtomAt(const XqChem::XqMolBase& mol, unsigned index);
XqChem::XqBondBase* BondAt(const XqChem::XqMolBase& mol, unsigned index);
XqChem::XqBondBase* BondBetween(const XqChem::XqMolBase& mol, unsigned a, unsigned b);

// Reads a SMILES into a new graph molecule; ok receives the reader's result.
XqChem::XqGraphMol Read(const std::string& smiles, bool* ok = nullptr);

// Writes with the flags.
std::string Write(const XqChem::XqMolBase& mol, unsigned flags);

// Reorders the molecule's atoms by a permutation drawn from seed (bonds
// follow their atoms' new order, stereo kept).
void ShuffleAtoms(XqChem::XqMolBase& mol, unsigned seed);

}  // namespace XqTest

#endif
