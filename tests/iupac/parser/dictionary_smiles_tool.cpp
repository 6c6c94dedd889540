// Canonicaliser used by the dictionary verification: reads SMILES on standard
// input, one a line, and writes for each line the canonical isomeric SMILES of
// the molecule read, or an empty line when the text cannot be read.
#include <iostream>
#include <string>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqsmiles.h"
#include "xqsystem/xqerror.h"

int main() {
  // Reader complaints would interleave with the answers; the empty line says it.
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
  XqChem::XqGraphMol mol;
  std::string line, out;
  while (std::getline(std::cin, line)) {
    mol->Clear();
    out.clear();
    if (XqChem::XqReadSmilesInto(*mol, line)) XqChem::XqWriteCanonicalIsomericSmiles(out, *mol);
    std::cout << out << '\n';
  }
  return 0;
}
