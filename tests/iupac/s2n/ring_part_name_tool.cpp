// Reads one SMILES of a ring system per line on standard input and writes,
// per line, the name that the ring-part entry gives its first ring system
// under the style given as the first argument, a tab, and 1 when the name is
// complete (0 otherwise; "!" for unreadable SMILES or no ring system).
#include <iostream>
#include <string>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/partnaming.h"
#include "xqiupac/ringpartname.h"
#include "xqiupac/xqnamekeywords.h"

int main(int argc, char** argv) {
  const unsigned char* style = XqIUPAC::XqGetIUPACNamStyle(argc > 1 ? argv[1] : "corvane");
  std::string line;
  while (std::getline(std::cin, line)) {
    XqChem::XqGraphMol mol;
    if (!XqChem::XqReadSmilesInto(*mol, line)) {
      std::cout << "\t!\n";
      continue;
    }
    XqChem::XqPerceiveRings(*mol);
    XqChem::XqPerceiveAromaticity(*mol, XqChem::XqAromaticModelDefault, true, 6, false);
    XqIUPAC::NamingState state(*mol, style);
    XqIUPAC::PrepareNamingState(state);
    if (state.ringSystemCount == 0) {
      std::cout << "\t!\n";
      continue;
    }
    XqIUPAC::RingPartName out;
    const bool named = XqIUPAC::NameRingPart(state, out, 1);
    const std::string name = out.name + out.ending;
    const bool complete = named && !state.incomplete && name.find("BLAH") == std::string::npos;
    std::cout << name << '\t' << (complete ? 1 : 0) << '\n';
  }
  return 0;
}
