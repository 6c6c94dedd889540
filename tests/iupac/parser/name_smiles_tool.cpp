// Reads one name per line on standard input and writes, per line, our
// canonical SMILES of it, or an empty line when the name does not parse.
#include <iostream>
#include <string>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/xqnametostructure.h"

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    XqChem::XqGraphMol mol;
    if (XqIUPAC::NameToStructure(*mol, line.c_str()))
      std::cout << XqChem::XqWriteCanonicalIsomericSmiles(*mol) << std::endl;
    else std::cout << std::endl;
  }
  return 0;
}
