// Lays out every SMILES line of a file (stereo hydrogens drawn, wedges and
// hashes assigned, as "-depict" does) and writes the records as SD.
#include <fstream>
#include <string>

#include "xqchem/xqmdl.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolstream.h"
#include "xqchem/xqsmiles.h"
#include "xqdepict/xqdepict.h"
#include "xqsystem/xqerror.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
  std::ifstream in(argv[1]);
  XqChem::xqmolostream out;
  if (!in || !out.open(argv[2])) return 1;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    XqChem::XqGraphMol mol(1);
    const std::size_t space = line.find(' ');
    XqChem::XqReadSmilesInto(*mol, line.substr(0, space));
    mol->SetTitle(space == std::string::npos ? "" : line.substr(space + 1));
    XqDepict::XqMakeStereoHydrogensExplicit(*mol);
    XqDepict::XqLayout2D(*mol);
    XqChem::XqAssignWedgeHashBonds(*mol);
    out << *mol;
  }
  return out.close() ? 0 : 1;
}
