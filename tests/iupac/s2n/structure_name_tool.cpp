// Reads one SMILES per line on standard input and writes, per line, the name
// under the style given as the first argument, a tab, and 1 when the checked
// entry reports the name complete (0 otherwise; "!" for unreadable SMILES).
#include <iostream>
#include <string>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/xqnamekeywords.h"
#include "xqiupac/xqstructuretoname.h"

int main(int argc, char** argv) {
  const unsigned char* style = XqIUPAC::XqGetIUPACNamStyle(argc > 1 ? argv[1] : "corvane");
  std::string line;
  while (std::getline(std::cin, line)) {
    XqChem::XqGraphMol mol;
    if (!XqChem::XqReadSmilesInto(*mol, line)) {
      std::cout << "\t!\n";
      continue;
    }
    std::string name;
    const bool complete = XqIUPAC::StructureToName(*mol, style, name);
    std::cout << name << '\t' << (complete ? 1 : 0) << '\n';
  }
  return 0;
}
