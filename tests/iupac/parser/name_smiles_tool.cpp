// Reads chemical names on standard input, one a line, and writes for each
// the canonical isomeric SMILES of the structure nomcraft builds from it, or
// an empty line when the name fails. Messages go to standard error.
#include <iostream>
#include <string>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/xqnametostructure.h"

int main() {
  std::string name;
  while (std::getline(std::cin, name)) {
    XqChem::XqGraphMol mol;
    const bool ok = XqIUPAC::NameToStructure(*mol, name.c_str());
    std::cout << (ok ? XqChem::XqWriteCanonicalIsomericSmiles(*mol) : std::string()) << '\n';
  }
  return 0;
}
