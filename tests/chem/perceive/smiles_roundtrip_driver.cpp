// Test-only driver of the round-trip check: reads SMILES lines on standard
// input and writes, per line, the canonical isomeric SMILES
// of the molecule as read and of `shuffles` random reorderings of its atoms,
// separated by tabs. A line that cannot be read gives "!". With a second
// argument "aromatic" the default aromaticity model is applied after reading.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqsystem/xqerror.h"

using namespace XqChem;
namespace F = XqSmilesWriteFlag;

namespace {

void Shuffle(XqMolBase& mol, std::mt19937& rng) {
  std::vector<XqAtomBase*> atoms;
  for (XqAtomBase& atom : XqAtomsOf(mol)) atoms.push_back(&atom);
  std::shuffle(atoms.begin(), atoms.end(), rng);
  mol.OrderAtoms(atoms);
  XqOrderBondsByAtomOrder(mol);
}

}  // namespace

int main(int argc, char** argv) {
  int shuffles = argc > 1 ? std::atoi(argv[1]) : 5;
  bool aromatic = argc > 2 && std::string(argv[2]) == "aromatic";
  auto prepare = [aromatic](XqMolBase& mol) {
    if (!aromatic) return;
    XqPerceiveRings(mol);
    XqPerceiveAromaticity(mol, &XqAromaticModelDefault, true, 0, false);
  };
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
  std::mt19937 rng(12345);
  std::string line;
  while (std::getline(std::cin, line)) {
    XqGraphMol mol;
    if (!XqReadSmilesInto(*mol, line)) {
      std::cout << "!\n";
      continue;
    }
    prepare(*mol);
    std::cout << XqSmilesOf(*mol, F::CanonicalIsomeric);
    for (int i = 0; i < shuffles; ++i) {
      XqGraphMol copy;
      XqReadSmilesInto(*copy, line);
      Shuffle(*copy, rng);
      prepare(*copy);
      std::cout << '\t' << XqSmilesOf(*copy, F::CanonicalIsomeric);
    }
    std::cout << '\n';
  }
  return 0;
}
